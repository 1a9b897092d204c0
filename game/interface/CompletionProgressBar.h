#pragma once
// The level-progress bar at the top of a level scene: the share of the level's blocks mined out, as a fill and a
// percentage with a decimal comma, and the gold rewards paid the first time the share reaches 25, 50 and 75 %.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Velmora
{
class CompletionProgressBar : public engine::Component
{
  public:
    // The listener of GameManager::OnResourceDestroyed: refresh, then pay any mark reached.
    void OnResourceDestroyedHandler();

    // The label's text for a share p (0.375 reads "37,5%").
    [[nodiscard]] static std::string PercentageText(float progress);
    [[nodiscard]] int TotalResourceCount() const { return _totalResourceCount; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // set in the scene
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _percantageText;

  private:
    // The level has been built.
    void Init();
    void RefreshDisplay();
    void CheckMilestones();
    [[nodiscard]] float Progress() const;
    void PayReward(int gold);
    void Milestone25Action() { PayReward(1000); }
    void Milestone50Action() { PayReward(2000); }
    void Milestone75Action() { PayReward(3000); }
    void Milestone100Action();
    void BounceBar();
    void PunchLabel();

    int _totalResourceCount = 0;
    bool _milestone25Reached = false;
    bool _milestone50Reached = false;
    bool _milestone75Reached = false;
    bool _milestone100Reached = false;
    engine::Subscription _resourceDestroyedSubscription;
    engine::Subscription _levelLoadedSubscription;
};
} // namespace Velmora
