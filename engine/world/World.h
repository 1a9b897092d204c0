#pragma once
// One run of the game: owns every object, the scenes, time, the routine scheduler and the engine's subsystems.
// Exactly one world is current at a time; handles, RunLocal state and the static facades go through it. The engine
// below this folder sees the world only as its SceneHost.
//
// One frame, in this order:
//   0. Work posted to the main-thread dispatcher runs (what it posts meanwhile waits for the next frame).
//   1. The oldest scene load requested earlier happens (loads queue in request order, one a frame): every object not
//   kept across scene changes is destroyed
//      (OnDisable, OnDestroy), the new scene is built, each object woken (Awake, OnEnable per component,
//      in creation order), then SceneLoaded is raised with the build index.
//   2. Start runs for components due (in the order of their first enable).
//   3. Fixed steps of 0.02 s of game time, as many as game time allows (capped): FixedUpdate on every
//      component, the physics step with its trigger callbacks, then the destroy flush (once more after the
//      last step, so objects destroyed in 0-3 never see an Update).
//   4. Input: touches and keys of this frame; the interface takes its taps.
//   5. Start for components made during 3-4, then Update on every started, enabled component of an active
//      object, in component creation order.
//   6. Tweens advance.
//   7. Routines resume (in the order they were started).
//   8. Destroy flush; Start for components that became due during 5-7; LateUpdate; active highlights advance;
//      destroy flush.
//   9. Frame-end hooks: interface layout, then the renderer (none headless).
//
// Time: the frame's game delta is min(real delta, maximum delta) x time scale, kept in integer microseconds;
// real time runs on regardless of the scale. Inside FixedUpdate, DeltaTime() is the fixed step.
//
// Lifecycle rules:
//   - Awake and OnEnable run back to back per component when its object is (or becomes) active; Awake runs even
//     for a disabled component. Objects inactive when built wake when first activated.
//   - Start runs once, before the component's first FixedUpdate / Update / LateUpdate; a component whose object is
//     already marked for destroy (a duplicate that removed itself in Awake) never starts.
//   - Destroy is deferred to the next flush; until then the object is fully alive. At the flush the object goes with
//     all its children: first OnDisable on every enabled component of the subtree, then OnDestroy on every component
//     that ever woke, each pass parent before children; routines end; then every handle to them reads empty.
//   - Deactivation raises OnDisable on enabled components below, stops their updates and ends their routines.
//     Disabling a component raises OnDisable and stops its updates only.

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine
{
class AudioBackend;
class Input;
class PhysicsWorld;
class PreferenceStore;
class TextResources;
class TweenManager;
class UISystem;

struct WorldSettings
{
    // Root of the text resources (level files, settings).
    std::filesystem::path assetsRoot = "assets";
    // Directory of the preference store; empty keeps the store in memory (tests).
    std::filesystem::path dataDirectory;
    std::uint32_t randomSeed = 5489u;
    float maximumDeltaTime = 1.0f / 3.0f;
};

using SceneBuilder = std::function<void(World&)>;

class World final : public SceneHost
{
  public:
    explicit World(WorldSettings settings = {});
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World* Current();
    [[nodiscard]] World& AsWorld() override { return *this; }

    // objects
    // A new active, awake, empty root object in the active scene (or in the scene being built).
    GameObject* CreateGameObject(std::string name);
    // Instantiates a template as a root with the template's own placement, or under a parent keeping the
    // template's local placement (or treating it as world placement when instantiateInWorldSpace is set).
    template <class T>
    T* Instantiate(const Template<T>& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
    // Instantiates a template at a world position and rotation, optionally under a parent.
    template <class T>
    T* Instantiate(const Template<T>& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    void Destroy(GameObject* object) override;
    void Destroy(Component* component) override;
    // Keeps the object's root alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    [[nodiscard]] std::size_t ObjectCount() const { return _objects.size(); }

    // scenes
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Takes effect at step 1 of the next frame. Loads requested before that queue in order, one a frame, so each
    // scene is built, woken and runs a frame before the next load. An unknown index logs an error and is ignored.
    void LoadScene(int buildIndex);
    [[nodiscard]] int ActiveSceneBuildIndex() const { return _activeScene; }
    [[nodiscard]] bool IsSceneLoadPending() const { return !_pendingScenes.empty(); }
    [[nodiscard]] bool HasScene(int buildIndex) const { return _scenes.contains(buildIndex); }
    // Real time the last scene load took (destroying the old scene, building and waking the new one, SceneLoaded).
    [[nodiscard]] std::int64_t LastLoadDurationUs() const { return _lastLoadDurationUs; }
    // Real time spent loading scenes inside the most recent frame; FrameAt leaves it out of the next delta.
    [[nodiscard]] std::int64_t LoadTimeInLastFrameUs() const { return _loadTimeInFrameUs; }
    Notification<int> SceneLoaded;

    // frames and time
    // Runs one frame whose real duration was realDeltaUs microseconds (tests and the headless runner).
    void Frame(std::int64_t realDeltaUs);
    // Runs one frame that begins at nowUs on a monotonic clock (the desktop loop): its real delta is the time since
    // the previous FrameAt began, less the time a scene load took inside that frame, so a load never shows up as
    // one long frame. The first call has a delta of 0.
    void FrameAt(std::int64_t nowUs);
    void SetApplicationPaused(bool paused);
    // Destroys every object, persistent ones too, with their callbacks, then flushes the preference store.
    // Called from inside a frame, it happens when that frame ends. Later frames do nothing.
    void Shutdown();
    [[nodiscard]] bool IsShutDown() const { return _shutDown; }

    [[nodiscard]] float DeltaTime() const override;
    [[nodiscard]] float UnscaledDeltaTime() const override { return static_cast<float>(_realDeltaUs) * 1e-6f; }
    [[nodiscard]] float FixedDeltaTime() const { return static_cast<float>(FixedStepUs) * 1e-6f; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    // Scales game time; 0 (also for negative or not-a-number input) stops it. Real time runs on.
    void SetTimeScale(float scale);
    [[nodiscard]] float MaximumDeltaTime() const { return static_cast<float>(_maximumDeltaUs) * 1e-6f; }
    void SetMaximumDeltaTime(float seconds);
    [[nodiscard]] double GameTime() const { return static_cast<double>(_gameTimeUs) * 1e-6; }
    [[nodiscard]] double RealtimeSinceStartup() const { return static_cast<double>(_realTimeUs) * 1e-6; }
    [[nodiscard]] std::int64_t GameTimeUs() const override { return _gameTimeUs; }
    [[nodiscard]] std::int64_t RealTimeUs() const override { return _realTimeUs; }
    [[nodiscard]] std::uint64_t FrameCount() const override { return _frameCount; }
    // Frames per second the desktop loop paces to; -1 (or any value <= 0) for no cap.
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    // Shortest real duration of a frame under the cap, in microseconds; 0 without a cap.
    [[nodiscard]] std::int64_t TargetFrameIntervalUs() const;

    // screen (pixels); set by the desktop layer on resize, by tests as they like
    void SetScreenSize(int width, int height)
    {
        _screenWidth = width > 0 ? width : 1;
        _screenHeight = height > 0 ? height : 1;
    }
    [[nodiscard]] int ScreenWidth() const override { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const override { return _screenHeight; }

    // subsystems
    [[nodiscard]] RoutineScheduler& Routines() override { return _routines; }
    [[nodiscard]] Random& Rng() { return _random; }
    [[nodiscard]] MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    [[nodiscard]] TweenManager& Tweens() { return *_tweens; }
    [[nodiscard]] PhysicsWorld& Physics() { return *_physics; }
    [[nodiscard]] Input& GetInput() { return *_input; }
    [[nodiscard]] UISystem& UI() { return *_ui; }
    [[nodiscard]] AudioBackend& Audio() { return *_audio; }
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    // Opened on first use in the settings' data directory.
    [[nodiscard]] PreferenceStore& Preferences();
    void SetPreferenceStore(std::unique_ptr<PreferenceStore> store);
    [[nodiscard]] const TextResources& Resources() const { return *_resources; }
    [[nodiscard]] const WorldSettings& Settings() const { return _settings; }
    // Hooks run at step 9 in the order added (the desktop renderer adds one).
    void AddFrameEndHook(std::function<void()> hook) { _frameEndHooks.push_back(std::move(hook)); }

    static constexpr std::int64_t FixedStepUs = 20000;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // objects, waking and activation (WorldObjects.cpp)
    struct BuildScope
    {
        World& world;
        std::size_t firstObject;
        explicit BuildScope(World& w);
        ~BuildScope();
    };
    GameObject* NewObject(std::string name);
    void PlaceInstance(GameObject& root, Transform* parent, bool keepWorld);
    void WakeFrom(std::size_t firstObject);
    void ActivateComponents(GameObject& object) override;
    void DeactivateComponents(GameObject& object) override;
    void EnableComponent(Component& component) override;
    void DisableComponent(Component& component) override;
    void RegisterComponent(Component& component) override;

    // destroying (WorldDestroy.cpp)
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyRoots(bool includePersistent);
    void TearDown(GameObject& object);
    static void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CompactLists();

    // scenes (WorldScenes.cpp)
    void LoadPendingScene();

    // the frame's steps (WorldFrame.cpp)
    void AdvanceClocks(std::int64_t realDeltaUs);
    void RunStarts();
    void RunFixedSteps();
    void ReadInput();
    void UpdateComponents(const std::vector<Component*>& list, void (Component::*callback)());
    void RunFrameEndHooks();

    // finding by type (WorldFind.cpp): the components of each type asked for, in object creation order. A list is made
    // by one scan when first asked for, then kept up to date as components of its type come and go; activity is checked
    // on every query.
    struct TypeMatches
    {
        bool current = false;
        bool holdsDead = false;
        // The component as the type, or null when it is not of it.
        void* (*cast)(Component&) = nullptr;
        std::vector<TypeMatch> matches;
    };
    // Which of the asked-for types a component class is of; the first `checked` entries of _typeOrder are tested.
    struct ClassMatches
    {
        std::size_t checked = 0;
        std::vector<TypeMatches*> types;
    };
    [[nodiscard]] const std::vector<TypeMatch>& MatchesOf(std::type_index type, TypeCast cast) const override;
    [[nodiscard]] bool IsFindable(const Component& component) const override;
    // The kept lists of the types a component is of; a new one joins them, dead ones leave at CompactLists.
    void AddToTypeLists(Component& component);
    void DropDeadFromTypeLists();
    [[nodiscard]] const std::vector<TypeMatches*>& TypeListsOf(Component& component);

    WorldSettings _settings;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // The components whose class overrides each per-frame callback, in creation order.
    std::vector<Component*> _updateList;
    std::vector<Component*> _lateUpdateList;
    std::vector<Component*> _fixedUpdateList;
    std::vector<Component*> _startQueue;
    std::vector<ObjectId> _destroyQueue;
    std::vector<ObjectId> _componentDestroyQueue;
    bool _listsDirty = false;
    int _buildDepth = 0;
    mutable std::unordered_map<std::type_index, TypeMatches> _typeMatches;
    mutable std::vector<TypeMatches*> _typeOrder;
    // Keyed by the class's type_info; should a class have two, each gets its own (equal) entry.
    std::unordered_map<const std::type_info*, ClassMatches> _classMatches;

    struct SceneEntry
    {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> _scenes;
    int _activeScene = -1;
    std::deque<int> _pendingScenes;
    int _sceneHandle = 0;
    std::int64_t _lastLoadDurationUs = 0;
    std::int64_t _loadTimeInFrameUs = 0;
    std::int64_t _lastFrameStartUs = 0;
    bool _hasFrameStart = false;

    std::int64_t _gameTimeUs = 0;
    std::int64_t _realTimeUs = 0;
    std::int64_t _fixedTimeUs = 0;
    std::int64_t _deltaUs = 0;
    std::int64_t _realDeltaUs = 0;
    std::int64_t _maximumDeltaUs = 333333;
    float _timeScale = 1.0f;
    std::uint64_t _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    bool _shutDown = false;
    bool _shutdownRequested = false;
    bool _inFrame = false;

    RoutineScheduler _routines;
    Random _random;
    MainThreadDispatcher _dispatcher;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Input> _input;
    std::unique_ptr<UISystem> _ui;
    std::unique_ptr<AudioBackend> _audio;
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<TextResources> _resources;
    std::vector<std::function<void()>> _frameEndHooks;
};

template <class T> T* World::Instantiate(const Template<T>& original, Transform* parent, bool instantiateInWorldSpace)
{
    if (!original)
    {
        return nullptr;
    }
    T* result = nullptr;
    GameObject* root = nullptr;
    {
        const BuildScope scope(*this);
        root = NewObject(original.Name());
        result = original.Build(*root);
        PlaceInstance(*root, parent, instantiateInWorldSpace);
    }
    return result;
}

template <class T>
T* World::Instantiate(const Template<T>& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    if (!original)
    {
        return nullptr;
    }
    T* result = nullptr;
    {
        const BuildScope scope(*this);
        GameObject* root = NewObject(original.Name());
        result = original.Build(*root);
        PlaceInstance(*root, parent, false);
        root->GetTransform().SetPositionAndRotation(position, rotation);
    }
    return result;
}

// Static facades for game code: they act on the current world.
struct Time
{
    [[nodiscard]] static float DeltaTime() { return World::Current()->DeltaTime(); }
    [[nodiscard]] static float UnscaledDeltaTime() { return World::Current()->UnscaledDeltaTime(); }
    [[nodiscard]] static float TimeScale() { return World::Current()->TimeScale(); }
    static void SetTimeScale(float scale) { World::Current()->SetTimeScale(scale); }
    [[nodiscard]] static float GameTime() { return static_cast<float>(World::Current()->GameTime()); }
    [[nodiscard]] static float RealtimeSinceStartup()
    {
        return static_cast<float>(World::Current()->RealtimeSinceStartup());
    }
    [[nodiscard]] static std::uint64_t FrameCount() { return World::Current()->FrameCount(); }
};

inline void Destroy(GameObject* object)
{
    if (object != nullptr)
    {
        object->GetWorld().Destroy(object);
    }
}

inline void Destroy(Component* component)
{
    if (component != nullptr)
    {
        component->GetWorld().Destroy(component);
    }
}
} // namespace engine
