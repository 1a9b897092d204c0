#pragma once
// Test component that writes every lifecycle callback it gets into a shared journal as "label.Callback", and can
// run an action inside any of them (deactivate itself, make objects, destroy others).

#include "engine/world/World.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core_tests
{
struct Journal
{
    std::vector<std::string> lines;

    void Note(std::string line) { lines.push_back(std::move(line)); }
    // The lines without those of the given callback (fixed steps are noise in most order tests).
    [[nodiscard]] std::vector<std::string> Without(std::string_view callback) const
    {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
        {
            const auto dot = line.rfind('.');
            if (dot == std::string::npos || std::string_view(line).substr(dot + 1) != callback)
            {
                kept.push_back(line);
            }
        }
        return kept;
    }
    // Returns the lines so far and starts afresh.
    std::vector<std::string> Take(std::string_view without = "FixedUpdate")
    {
        std::vector<std::string> taken = Without(without);
        lines.clear();
        return taken;
    }
};

class CallbackProbe final : public engine::Component
{
  public:
    using Action = std::function<void(CallbackProbe&)>;

    CallbackProbe(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

    [[nodiscard]] const std::string& Label() const { return _label; }

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", nullptr); }

    Action onAwake;
    Action onEnable;
    Action onStart;
    Action onFixedUpdate;
    Action onUpdate;
    Action onLateUpdate;
    Action onDisable;
    Action onDestroy;

  private:
    void Note(const char* callback, const Action& action)
    {
        _journal->Note(_label + "." + callback);
        if (action)
        {
            action(*this);
        }
    }

    Journal* _journal;
    std::string _label;
};

// A new object named after the label, under parent when given, with one probe on it.
inline CallbackProbe* AddProbe(engine::World& world, Journal& journal, const std::string& label,
                               engine::Transform* parent = nullptr)
{
    engine::GameObject* object = world.CreateGameObject(label);
    if (parent != nullptr)
    {
        object->GetTransform().SetParent(parent, false);
    }
    return object->AddComponent<CallbackProbe>(journal, label);
}
} // namespace core_tests
