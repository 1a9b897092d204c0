/*
 * Checks the order of component callbacks from a scene load through one frame. Two probes append
 * to one shared journal, and the test compares it with the full expected sequence, so an extra or
 * missing callback fails as well as a swapped one.
 */
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing_support::TestWorld;

// Records every callback it gets, tagged with its name, into a shared journal.
class Probe final : public engine::Component
{
  public:
    Probe(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Builds lines such as "A.Awake", so a single list shows the order between probes and not just
    // within one.
    void Note(const char* what) { _journal->push_back(_label + "." + what); }
    std::vector<std::string>* _journal;
    std::string _label;
};

TEST(World, SceneLoadWakesThenRunsTheFrameInOrder)
{
    TestWorld world;
    std::vector<std::string> journal;
    world->RegisterScene(1, "Probe", [&](engine::World& w) {
        w.CreateGameObject("A")->AddComponent<Probe>(&journal, "A");
        w.CreateGameObject("B")->AddComponent<Probe>(&journal, "B");
    });
    world->LoadScene(1);
    world.Step(1, 0.02f);
    // Awake and OnEnable run as a pair for A before B gets either. From Start on, each phase
    // reaches both probes before the next phase begins.
    const std::vector<std::string> expected = {"A.Awake",  "A.OnEnable", "B.Awake",       "B.OnEnable",
                                               "A.Start",  "B.Start",    "A.FixedUpdate", "B.FixedUpdate",
                                               "A.Update", "B.Update",   "A.LateUpdate",  "B.LateUpdate"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);
}
} // namespace
