// The world's objects: making them, waking and enabling their components, activation.
#include "engine/world/World.h"

namespace engine
{
// Remembers where the new objects begin. The index holds because objects are appended while the
// scope is open.
World::BuildScope::BuildScope(World& w) : world(w), firstObject(w._objects.size())
{
    ++world._buildDepth;
}

World::BuildScope::~BuildScope()
{
    // Only the outermost scope wakes objects. An Instantiate inside a scene builder takes the
    // depth from 2 back to 1 and wakes nothing; the outer scope's range includes its objects.
    if (--world._buildDepth == 0)
    {
        world.WakeFrom(firstObject);
    }
}

GameObject* World::NewObject(std::string name)
{
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // Inside a build scope the object sleeps until WakeFrom, so no Awake runs on a half-built
    // hierarchy.
    raw->_dormant = _buildDepth > 0;
    raw->_sceneHandle = _sceneHandle;
    _objects.push_back(std::move(object));
    return raw;
}

GameObject* World::CreateGameObject(std::string name)
{
    return NewObject(std::move(name));
}

void World::PlaceInstance(GameObject& root, Transform* parent, bool keepWorld)
{
    if (parent != nullptr)
    {
        root.GetTransform().SetParent(parent, keepWorld);
    }
}

// Must run once the component is fully constructed and tied to its object: AddToTypeLists reads
// its dynamic type and its object's serial.
void World::RegisterComponent(Component& component)
{
    _components.push_back(&component);
    if ((component._callbacks & detail::CallsUpdate) != 0)
    {
        _updateList.push_back(&component);
    }
    if ((component._callbacks & detail::CallsLateUpdate) != 0)
    {
        _lateUpdateList.push_back(&component);
    }
    if ((component._callbacks & detail::CallsFixedUpdate) != 0)
    {
        _fixedUpdateList.push_back(&component);
    }
    AddToTypeLists(component);
}

void World::WakeFrom(std::size_t firstObject)
{
    // Objects made meanwhile by Awake handlers wake inside their own Instantiate; the dormant check skips them.
    for (std::size_t i = firstObject; i < _objects.size(); ++i)
    {
        GameObject* object = _objects[i].get();
        if (object == nullptr || !object->_dormant)
        {
            continue;
        }
        // Cleared for inactive objects too, because ActivateComponents passes over dormant
        // children and a later activation has to reach them.
        object->_dormant = false;
        if (!object->_dead && object->ActiveInHierarchy())
        {
            ActivateComponents(*object);
        }
    }
}

void World::EnableComponent(Component& component)
{
    component._enableRaised = true;
    component.OnEnable();
    // Tested after OnEnable. A component that disabled itself there is still queued, but RunStarts
    // skips it; the queued flag keeps enable, disable, enable to one entry.
    if (!component._started && !component._startQueued && !component._dead)
    {
        component._startQueued = true;
        _startQueue.push_back(&component);
    }
}

void World::DisableComponent(Component& component)
{
    // Cleared before the callback, so a deactivation from inside OnDisable does not raise it
    // again.
    component._enableRaised = false;
    component.OnDisable();
}

void World::ActivateComponents(GameObject& object)
{
    // This object first, then its active children in hierarchy order.
    const std::size_t count = object._components.size();
    // Components added by a handler lie beyond count and are not visited here; the second bound
    // guards against a list that shrank.
    for (std::size_t i = 0; i < count && i < object._components.size(); ++i)
    {
        Component& component = *object._components[i];
        // An Awake handler may switch its own object off. The remaining components stay unwoken
        // until the next activation.
        if (object._dead || !object.ActiveInHierarchy())
        {
            return;
        }
        // A component destroyed earlier in this flush is still listed until the lists are compacted.
        if (component._dead)
        {
            continue;
        }
        if (!component._awake)
        {
            component._awake = true;
            component.Awake();
        }
        if (component._enabled && !component._enableRaised && !component._dead && object.ActiveInHierarchy())
        {
            EnableComponent(component);
        }
    }
    // A copy, since handlers may reparent children while the loop runs.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
    {
        GameObject& childObject = child->GetGameObject();
        // Dormant children are left to WakeFrom, which reaches them at their own place in creation
        // order.
        if (childObject._activeSelf && !childObject._dormant && !childObject._dead && object.ActiveInHierarchy())
        {
            ActivateComponents(childObject);
        }
    }
}

void World::DeactivateComponents(GameObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i)
    {
        Component& component = *object._components[i];
        if (component._enableRaised)
        {
            DisableComponent(component);
        }
        // Ends the routines of disabled components as well, which may still be running.
        _routines.StopAllOf(component);
    }
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
    {
        GameObject& childObject = child->GetGameObject();
        if (childObject._activeSelf && !childObject._dead)
        {
            DeactivateComponents(childObject);
        }
    }
}

void World::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr)
    {
        return;
    }
    // The mark goes on the root because DestroyRoots looks at roots alone; the whole tree is
    // therefore kept.
    object->GetTransform().Root()->GetGameObject()._persistent = true;
}

void World::SetApplicationPaused(bool paused)
{
    // Components created by a handler are not told of this change. Disabled ones are, as long as
    // they have woken and their object is active.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _components[i];
        if (component->_awake && !component->_dead && component->GetGameObject().ActiveInHierarchy())
        {
            component->OnApplicationPause(paused);
        }
    }
}
} // namespace engine
