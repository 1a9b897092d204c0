#pragma once
// The real launch and level scenes (the repository's own levels, whose inner ground has room for world offers)
// with fake ad-mediation and consent clients: the tutorial finished before the level loads, the advert manager
// started on demand, and helpers to find and tap the advert content.

#include "engine/core/Vector3.h"
#include "game/ads/AdsManager.h"
#include "game/bonuses/AdBonusUI.h"
#include "game/bonuses/AdBonusView.h"
#include "services/LocalAdMediationClient.h"
#include "tests/support/FakeAdClients.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <string_view>

namespace testing_support
{
class LevelAdsScene
{
  public:
    LevelAdsScene();
    // With the local stand-ins instead of the fakes (mediation and consent stay null then).
    explicit LevelAdsScene(const services::LocalAdMediationOptions& localAds);

    // Launch scene, tutorial finished (unless told otherwise), then the level (optionally with no unit wagon on the
    // train).
    void Load(bool withUnitWagon = true, int level = 2, bool tutorialFinished = true);
    // The remote configuration is ready, consent allows adverts, the mediation client starts.
    void StartAds();

    [[nodiscard]] TestWorld& World() { return _world; }
    [[nodiscard]] ScriptedInput& Input() { return _input; }
    [[nodiscard]] Velmora::AdsManager& Ads() { return *Velmora::AdsManager::Instance(); }

    // Steps frames of the given length until the condition holds, at most the given seconds.
    bool StepUntil(const std::function<bool()>& condition, float seconds, float frame = 0.25f);
    // The current offers (nullptr when none is up).
    [[nodiscard]] Velmora::AdBonusView* WorldOffer();
    [[nodiscard]] Velmora::AdBonusUI* InterfaceOffer();
    // A finger's tap on the scene object at the world point, through the interface's tap path.
    void TapWorldPoint(engine::Vector3 point);
    // A tap on the named interface element; false when none is active.
    bool Tap(std::string_view elementName);
    // Runs the popup's opening animation to its end.
    void FinishPopupAnimation() { World().StepSeconds(0.3f, 0.05f); }

    // Game time of the level's load frame, when the spawners began their first waits.
    double levelLoadedGameTime = 0.0;
    FakeAdMediationClient* mediation = nullptr;
    FakeConsentClient* consent = nullptr;

  private:
    TestWorld _world;
    ScriptedInput _input;
};
} // namespace testing_support
