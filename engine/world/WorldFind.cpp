// Finding components by type: kept lists per asked-for type, up to date as components come and go.
#include "engine/world/World.h"

#include <algorithm>

namespace engine
{
const std::vector<World::TypeMatches*>& World::TypeListsOf(Component& component)
{
    // What a class is of is learnt once per class, and again only for types asked for since.
    ClassMatches& kinds = _classMatches[&typeid(component)];
    for (; kinds.checked < _typeOrder.size(); ++kinds.checked)
    {
        if (_typeOrder[kinds.checked]->cast(component) != nullptr)
        {
            kinds.types.push_back(_typeOrder[kinds.checked]);
        }
    }
    return kinds.types;
}

void World::AddToTypeLists(Component& component)
{
    // A new component is the last of its object, and objects are listed in creation order (their serials grow), so
    // it goes after every match of its own object or an older one.
    const std::uint64_t serial = component.GetGameObject().Serial();
    for (TypeMatches* entry : TypeListsOf(component))
    {
        if (!entry->current)
        {
            continue;
        }
        const auto place = std::upper_bound(
            entry->matches.begin(), entry->matches.end(), serial,
            [](std::uint64_t s, const TypeMatch& m) { return s < m.component->GetGameObject().Serial(); });
        entry->matches.insert(place, TypeMatch{&component, entry->cast(component)});
    }
}

void World::DropDeadFromTypeLists()
{
    for (Component* component : _components)
    {
        if (component->_dead)
        {
            for (TypeMatches* entry : TypeListsOf(*component))
            {
                entry->holdsDead = entry->holdsDead || entry->current;
            }
        }
    }
    for (TypeMatches* entry : _typeOrder)
    {
        if (entry->holdsDead)
        {
            entry->holdsDead = false;
            std::erase_if(entry->matches, [](const TypeMatch& m) { return m.component->_dead; });
        }
    }
}

const std::vector<SceneHost::TypeMatch>& World::MatchesOf(std::type_index type, TypeCast cast) const
{
    const auto [found, added] = _typeMatches.try_emplace(type);
    TypeMatches& entry = found->second;
    if (added)
    {
        entry.cast = cast;
        _typeOrder.push_back(&entry);
    }
    if (!entry.current)
    {
        entry.matches.clear();
        for (const auto& object : _objects)
        {
            for (const auto& component : object->Components())
            {
                if (void* typed = cast(*component))
                {
                    entry.matches.push_back({component.get(), typed});
                }
            }
        }
        entry.current = true;
    }
    return entry.matches;
}

bool World::IsFindable(const Component& component) const
{
    return !component._dead && !component._destroyPending && component.GetGameObject().ActiveInHierarchy();
}
} // namespace engine
