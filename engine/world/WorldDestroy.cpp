// Destroying: the deferred destroy queue, the flush, tear-down of whole subtrees, shutdown.
#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"

namespace engine
{
// Only marks and queues; the object goes at the next FlushDestroyed. The pending flag makes a
// second call do nothing, so an object is queued once.
void World::Destroy(GameObject* object)
{
    if (object == nullptr || object->_destroyPending || object->_dead)
    {
        return;
    }
    object->_destroyPending = true;
    // The id is queued rather than the pointer, so an entry whose object already went with its
    // parent resolves to nothing at the flush instead of dangling.
    _destroyQueue.push_back(object->Id());
}

void World::Destroy(Component* component)
{
    if (component == nullptr || component->_destroyPending || component->_dead)
    {
        return;
    }
    component->_destroyPending = true;
    _componentDestroyQueue.push_back(component->Id());
}

// Appends the object and its living descendants depth first, so a parent stands before its
// children. TearDown takes its callback order from this.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out)
{
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
    {
        if (!child->GetGameObject()._dead)
        {
            CollectSubtree(child->GetGameObject(), out);
        }
    }
}

void World::TearDown(GameObject& object)
{
    // The whole subtree goes together, parent before children: first OnDisable everywhere (so a child's OnDisable
    // still sees its parent intact), then OnDestroy everywhere. Every object stays resolvable while they run.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree)
    {
        member->_destroyPending = true;
        // Tells the members collected now from children that callbacks attach later, which still
        // need a TearDown of their own.
        member->_tearingDown = true;
    }
    for (GameObject* member : subtree)
    {
        // Indexed, with the size read again each turn, because a callback may add a component and
        // move the vector's storage.
        for (std::size_t i = 0; i < member->_components.size(); ++i)
        {
            Component& component = *member->_components[i];
            if (component._enableRaised)
            {
                DisableComponent(component);
            }
            // Done for disabled components too, since disabling one leaves its routines running.
            _routines.StopAllOf(component);
        }
    }
    for (GameObject* member : subtree)
    {
        for (std::size_t i = 0; i < member->_components.size(); ++i)
        {
            Component& component = *member->_components[i];
            _routines.StopAllOf(component);
            if (component._awake && !component._dead)
            {
                // Set before the callback, so reaching this component again from inside OnDestroy
                // cannot raise it twice.
                component._dead = true;
                component.OnDestroy();
            }
            component._dead = true;
        }
    }
    // Children the callbacks attached meanwhile go too.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree)
    {
        if (!member->_tearingDown)
        {
            TearDown(*member);
        }
    }
    for (GameObject* member : subtree)
    {
        if (member->_dead)
        {
            continue;
        }
        // Routines started by the callbacks above end too.
        for (const auto& component : member->_components)
        {
            _routines.StopAllOf(*component);
        }
        // The object is marked only now because CollectSubtree skips dead objects: marked earlier,
        // it would hide its late children from the second collection.
        member->_dead = true;
        for (const auto& component : member->_components)
        {
            component->Unregister();
        }
        member->GetTransform().Unregister();
        member->Unregister();
    }
}

void World::DestroyNow(GameObject& object)
{
    if (object._dead)
    {
        return;
    }
    TearDown(object);
    // Detached after the tear-down, so the callbacks still see the parent. The memory stays until
    // CompactLists, which the dirty flag lets run.
    object.GetTransform().DetachFromParent();
    _listsDirty = true;
}

void World::FlushDestroyed()
{
    // Callbacks may queue more while a batch is handled, so each round swaps the queues out and
    // the loop goes on until both stay empty. If the OnDestroy of A destroys B, B goes in the next
    // round of the same flush.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty())
    {
        std::vector<ObjectId> objects;
        objects.swap(_destroyQueue);
        for (const ObjectId id : objects)
        {
            if (auto* object = static_cast<GameObject*>(Registry().Resolve(id)))
            {
                DestroyNow(*object);
            }
        }
        std::vector<ObjectId> components;
        components.swap(_componentDestroyQueue);
        for (const ObjectId id : components)
        {
            auto* component = static_cast<Component*>(Registry().Resolve(id));
            // A component queued together with its object was torn down with it above; skipping it
            // here keeps OnDestroy to one call.
            if (component == nullptr || component->_dead)
            {
                continue;
            }
            if (component->_enableRaised)
            {
                DisableComponent(*component);
            }
            _routines.StopAllOf(*component);
            if (component->_awake)
            {
                component->OnDestroy();
            }
            _routines.StopAllOf(*component);
            component->_dead = true;
            component->Unregister();
            _listsDirty = true;
        }
    }
    CompactLists();
}

// Frees what was marked dead. The lists hold raw pointers and their predicates read through them,
// so every list is cleared before the owning vectors release the memory.
void World::CompactLists()
{
    if (!_listsDirty)
    {
        return;
    }
    _listsDirty = false;
    const auto dead = [](const Component* c) { return c->_dead; };
    // Comes first because it finds the dead components by walking _components, which the next line
    // strips of them.
    DropDeadFromTypeLists();
    std::erase_if(_components, dead);
    std::erase_if(_updateList, dead);
    std::erase_if(_lateUpdateList, dead);
    std::erase_if(_fixedUpdateList, dead);
    std::erase_if(_startQueue, [](const Component* c) { return c->_dead; });
    for (auto& object : _objects)
    {
        if (!object->_dead)
        {
            std::erase_if(object->_components, [](const std::unique_ptr<Component>& c) { return c->_dead; });
        }
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_dead; });
}

void World::DestroyRoots(bool includePersistent)
{
    // OnDisable / OnDestroy handlers may make new objects; a few passes take those too.
    for (int pass = 0; pass < 4; ++pass)
    {
        std::vector<GameObject*> roots;
        for (const auto& object : _objects)
        {
            if (!object->_dead && object->GetTransform().Parent() == nullptr &&
                (includePersistent || !object->_persistent))
            {
                roots.push_back(object.get());
            }
        }
        if (roots.empty())
        {
            break;
        }
        for (GameObject* root : roots)
        {
            // The callbacks of an earlier root may have moved this one beneath it, in which case
            // it is already gone.
            if (!root->_dead)
            {
                DestroyNow(*root);
            }
        }
        CompactLists();
    }
}

void World::Shutdown()
{
    if (_shutDown)
    {
        return;
    }
    if (_inFrame)
    {
        // Called from a handler: the frame's loops still walk the lists, so the teardown waits for the frame's end.
        _shutdownRequested = true;
        return;
    }
    // Set before the teardown, so a handler that calls Shutdown again returns at once.
    _shutDown = true;
    DestroyRoots(true);
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    CompactLists();
    if (_preferences)
    {
        // Flushed after the callbacks, so values written in OnDisable or OnDestroy are included.
        // There is no store if none was opened or set.
        _preferences->Flush();
    }
}
} // namespace engine
