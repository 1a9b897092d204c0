#include "engine/world/World.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TextResources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>

namespace engine
{
World::BuildScope::BuildScope(World& w) : world(w), firstObject(w._objects.size())
{
    ++world._buildDepth;
}

World::BuildScope::~BuildScope()
{
    if (--world._buildDepth == 0)
    {
        world.WakeFrom(firstObject);
    }
}

World::World(WorldSettings settings) : _settings(std::move(settings)), _random(_settings.randomSeed)
{
    SetMaximumDeltaTime(_settings.maximumDeltaTime);
    _tweens = std::make_unique<TweenManager>();
    _physics = std::make_unique<PhysicsWorld>();
    _input = std::make_unique<Input>();
    _ui = std::make_unique<UISystem>();
    _audio = std::make_unique<NullAudioBackend>();
    _resources = std::make_unique<TextResources>(_settings.assetsRoot);
    ProvideService(_tweens.get());
    ProvideService(_physics.get());
    ProvideService(_input.get());
    ProvideService(_ui.get());
    ProvideService(_audio.get());
    ProvideService(&_dispatcher);
}

World::~World()
{
    RunContext* const saved = MakeCurrent();
    _inFrame = false;
    Shutdown();
    _routines.StopAll();
    ClearRunLocals();
    _tweens.reset();
    _ui.reset();
    _physics.reset();
    _input.reset();
    _audio.reset();
    _preferences.reset();
    Retire(saved);
}

World* World::Current()
{
    RunContext* const run = RunContext::Current();
    return run != nullptr ? dynamic_cast<World*>(run) : nullptr;
}

void World::SetMaximumDeltaTime(float seconds)
{
    const double clamped = std::max(0.0, static_cast<double>(seconds));
    _maximumDeltaUs = static_cast<std::int64_t>(std::llround(clamped * 1e6));
}

void World::SetTimeScale(float scale)
{
    // Negative and not-a-number scales stop game time rather than run it backwards.
    _timeScale = scale > 0.0f ? scale : 0.0f;
}

std::int64_t World::TargetFrameIntervalUs() const
{
    return _targetFrameRate > 0 ? (1000000 + _targetFrameRate / 2) / _targetFrameRate : 0;
}

float World::DeltaTime() const
{
    if (_inFixedStep)
    {
        return FixedDeltaTime();
    }
    return static_cast<float>(_deltaUs) * 1e-6f;
}

void World::SetAudioBackend(std::unique_ptr<AudioBackend> backend)
{
    _audio = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ProvideService(_audio.get());
}

PreferenceStore& World::Preferences()
{
    if (!_preferences)
    {
        _preferences = PreferenceStore::Open(_settings.dataDirectory);
    }
    return *_preferences;
}

void World::SetPreferenceStore(std::unique_ptr<PreferenceStore> store)
{
    _preferences = std::move(store);
}

// ---- objects ----

GameObject* World::NewObject(std::string name)
{
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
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
    if (!component._started && !component._startQueued && !component._dead)
    {
        component._startQueued = true;
        _startQueue.push_back(&component);
    }
}

void World::DisableComponent(Component& component)
{
    component._enableRaised = false;
    component.OnDisable();
}

void World::ActivateComponents(GameObject& object)
{
    // This object first, then its active children in hierarchy order.
    const std::size_t count = object._components.size();
    for (std::size_t i = 0; i < count && i < object._components.size(); ++i)
    {
        Component& component = *object._components[i];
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
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
    {
        GameObject& childObject = child->GetGameObject();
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

void World::Destroy(GameObject* object)
{
    if (object == nullptr || object->_destroyPending || object->_dead)
    {
        return;
    }
    object->_destroyPending = true;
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

void World::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr)
    {
        return;
    }
    object->GetTransform().Root()->GetGameObject()._persistent = true;
}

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
        member->_tearingDown = true;
    }
    for (GameObject* member : subtree)
    {
        for (std::size_t i = 0; i < member->_components.size(); ++i)
        {
            Component& component = *member->_components[i];
            if (component._enableRaised)
            {
                DisableComponent(component);
            }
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
    object.GetTransform().DetachFromParent();
    _listsDirty = true;
}

void World::FlushDestroyed()
{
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

void World::CompactLists()
{
    if (!_listsDirty)
    {
        return;
    }
    _listsDirty = false;
    const auto dead = [](const Component* c) { return c->_dead; };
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

// ---- scenes ----

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder)
{
    _scenes[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex)
{
    if (!_scenes.contains(buildIndex))
    {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: it is not registered.");
        return;
    }
    _pendingScenes.push_back(buildIndex);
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
            if (!root->_dead)
            {
                DestroyNow(*root);
            }
        }
        CompactLists();
    }
}

void World::PerformSceneLoad()
{
    const auto started = std::chrono::steady_clock::now();
    const int index = _pendingScenes.front();
    _pendingScenes.pop_front();

    DestroyRoots(false);
    // Destroys requested by the old scene's handlers are done with it.
    FlushDestroyed();

    _activeScene = index;
    ++_sceneHandle;
    {
        const BuildScope scope(*this);
        if (const SceneBuilder& builder = _scenes[index].builder)
        {
            builder(*this);
        }
    }
    SceneLoaded.Raise(index);
    _lastLoadDurationUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    _loadTimeInFrameUs += _lastLoadDurationUs;
}

// ---- frame ----

void World::RunStarts()
{
    for (std::size_t i = 0; i < _startQueue.size(); ++i)
    {
        Component* component = _startQueue[i];
        component->_startQueued = false;
        // A component on its way out (say a duplicate that destroyed itself in Awake) never starts.
        if (component->_dead || component->_started || !component->_enableRaised || component->_destroyPending ||
            component->GetGameObject()._destroyPending)
        {
            continue;
        }
        component->_started = true;
        component->Start();
    }
    _startQueue.clear();
}

void World::RunFixedSteps()
{
    const int maxSteps = std::max<int>(1, static_cast<int>((_maximumDeltaUs + FixedStepUs - 1) / FixedStepUs));
    int steps = 0;
    while (_fixedTimeUs + FixedStepUs <= _gameTimeUs)
    {
        if (steps == maxSteps)
        {
            _fixedTimeUs = _gameTimeUs;
            break;
        }
        _fixedTimeUs += FixedStepUs;
        ++steps;
        _inFixedStep = true;
        UpdateComponents(_fixedUpdateList, &Component::FixedUpdate);
        _physics->Step(FixedDeltaTime());
        _inFixedStep = false;
        FlushDestroyed();
    }
}

void World::UpdateComponents(const std::vector<Component*>& list, void (Component::*callback)())
{
    // Components added meanwhile wait for the next pass; the list only shrinks at a destroy flush.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = list[i];
        if (component->_started && component->_enableRaised && !component->_dead)
        {
            (component->*callback)();
        }
    }
}

void World::FrameAt(std::int64_t nowUs)
{
    std::int64_t realDeltaUs = 0;
    if (_hasFrameStart)
    {
        realDeltaUs = std::max<std::int64_t>(0, nowUs - _lastFrameStartUs - _loadTimeInFrameUs);
    }
    _hasFrameStart = true;
    _lastFrameStartUs = nowUs;
    Frame(realDeltaUs);
}

void World::Frame(std::int64_t realDeltaUs)
{
    if (_shutDown || _inFrame)
    {
        return;
    }
    RunContext* const saved = MakeCurrent();
    _inFrame = true;
    _loadTimeInFrameUs = 0;

    ++_frameCount;
    _realDeltaUs = std::max<std::int64_t>(0, realDeltaUs);
    const std::int64_t capped = std::min(_realDeltaUs, _maximumDeltaUs);
    _deltaUs = static_cast<std::int64_t>(std::llround(static_cast<double>(capped) * _timeScale));
    _gameTimeUs += _deltaUs;
    _realTimeUs += _realDeltaUs;
    _routines.frame = _frameCount;
    _routines.gameTimeUs = _gameTimeUs;
    _routines.realTimeUs = _realTimeUs;

    // 0-2: posted work, a pending scene load, first-frame handlers.
    _dispatcher.Drain();
    if (!_pendingScenes.empty())
    {
        PerformSceneLoad();
    }
    RunStarts();
    // 3: fixed steps, each ending in a destroy flush; one more flush takes destroys from the steps above.
    RunFixedSteps();
    FlushDestroyed();

    // 4-5: input, then per-frame updates. Components made during the fixed steps or input start first.
    _input->BeginFrame();
    _ui->ProcessInput(*_input);
    RunStarts();
    UpdateComponents(_updateList, &Component::Update);

    // 6-7: tweens, routines.
    _tweens->Update(DeltaTime(), UnscaledDeltaTime());
    _routines.ResumeDue(_frameCount, _gameTimeUs, _realTimeUs);

    // 8: objects destroyed in 5-7 get no LateUpdate; components made in 5-7 start before it.
    FlushDestroyed();
    RunStarts();
    UpdateComponents(_lateUpdateList, &Component::LateUpdate);
    FlushDestroyed();

    // 9: frame-end hooks.
    _ui->Layout();
    for (std::size_t i = 0; i < _frameEndHooks.size(); ++i)
    {
        _frameEndHooks[i]();
    }
    _inFrame = false;
    if (_shutdownRequested)
    {
        Shutdown();
    }
    Restore(saved);
}

void World::SetApplicationPaused(bool paused)
{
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
    _shutDown = true;
    DestroyRoots(true);
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    CompactLists();
    if (_preferences)
    {
        _preferences->Flush();
    }
}
} // namespace engine
