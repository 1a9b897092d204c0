/*
 * Turns the number of blocks left in the level into a bar fill, a percentage label and one-time
 * rewards. Start joins two notifications: the level-loaded one runs Init, which fixes the total
 * and flags the marks already passed, and the destroyed-resource one redraws the bar and checks
 * the marks. The share is worked out afresh from the save data on every call, so nothing
 * accumulates here. Until Init has found a total above zero, the share reads as full and no mark
 * is checked.
 */
#include "game/interface/CompletionProgressBar.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "game/grid/GridManager.h"
#include "game/save_system/SaveDataManager.h"

#include <array>

namespace Velmora
{
void CompletionProgressBar::Start()
{
    // The listeners capture a Ref instead of a raw pointer, so a notification that arrives after
    // the bar is gone finds null and does nothing.
    const engine::Ref<CompletionProgressBar> self(this);
    if (GameManager* gameManager = GameManager::Instance())
    {
        _resourceDestroyedSubscription = gameManager->OnResourceDestroyed.Join([self] {
            if (CompletionProgressBar* bar = self.Get())
            {
                bar->OnResourceDestroyedHandler();
            }
        });
    }
    if (GridManager* grid = GridManager::Instance())
    {
        _levelLoadedSubscription = grid->OnLevelLoaded.Join([self] {
            if (CompletionProgressBar* bar = self.Get())
            {
                bar->Init();
            }
        });
    }
}

void CompletionProgressBar::OnDestroy()
{
    _levelLoadedSubscription.Leave();
    _resourceDestroyedSubscription.Leave();
}

void CompletionProgressBar::Update()
{
    // Debug: pay the first reward again, whatever the marks say.
    if (GetWorld().GetInput().GetKeyDown(engine::KeyCode::S))
    {
        Milestone25Action();
    }
}

void CompletionProgressBar::Init()
{
    SaveDataManager* save = SaveDataManager::Instance();
    const int level = save != nullptr ? save->CurrentLevel() : 0;
    const auto total = GameConstants::LevelResourceMap.find(level);
    // A level that is not in the map leaves the total at 0, which Progress treats as complete and
    // CheckMilestones as nothing to pay.
    _totalResourceCount = total != GameConstants::LevelResourceMap.end() ? total->second : 0;
    if (_totalResourceCount > 0)
    {
        // Marks passed before this scene (a resumed level) pay nothing.
        const float x = Progress() * 100.0f;
        // With 200 blocks in total and 90 left, x is 55: the 25 and 50 marks start out as reached,
        // and only 75 and 100 can still fire.
        _milestone25Reached = x >= 25.0f;
        _milestone50Reached = x >= 50.0f;
        _milestone75Reached = x >= 75.0f;
        _milestone100Reached = x >= 100.0f;
    }
    RefreshDisplay();
}

float CompletionProgressBar::Progress() const
{
    if (_totalResourceCount <= 0)
    {
        return 1.0f;
    }
    SaveDataManager* save = SaveDataManager::Instance();
    // With no save manager all blocks count as left, so the share is 0 and no mark is reached by
    // mistake.
    const int left = save != nullptr ? save->CurrentSceneResource() : _totalResourceCount;
    // The subtraction is done in double, which holds every int exactly, while float starts
    // rounding above 2^24. A total of 200 with 125 left gives 75 / 200 = 0.375.
    return static_cast<float>(static_cast<double>(_totalResourceCount) - static_cast<double>(left)) /
           static_cast<float>(_totalResourceCount);
}

std::string CompletionProgressBar::PercentageText(float progress)
{
    const std::string number = engine::TextFormat::Fixed(static_cast<double>(progress * 100.0f), 1);
    return engine::TextFormat::Replace(number, ".", ",") + "%";
}

void CompletionProgressBar::RefreshDisplay()
{
    const float progress = Progress();
    if (engine::Image* fill = _fillImage.Get())
    {
        fill->SetFillAmount(progress);
    }
    if (engine::Text* label = _percantageText.Get())
    {
        label->text = _totalResourceCount <= 0 ? std::string("100,0%") : PercentageText(progress);
        PunchLabel();
    }
}

void CompletionProgressBar::OnResourceDestroyedHandler()
{
    RefreshDisplay();
    CheckMilestones();
}

void CompletionProgressBar::CheckMilestones()
{
    if (_totalResourceCount <= 0)
    {
        return;
    }
    const float x = Progress() * 100.0f;
    struct Mark
    {
        float percent;
        bool* reached;
        void (CompletionProgressBar::*action)();
    };
    // Each entry points at the member flag itself, so setting it in the loop lasts beyond this
    // call.
    const std::array<Mark, 4> marks{{
        {25.0f, &_milestone25Reached, &CompletionProgressBar::Milestone25Action},
        {50.0f, &_milestone50Reached, &CompletionProgressBar::Milestone50Action},
        {75.0f, &_milestone75Reached, &CompletionProgressBar::Milestone75Action},
        {100.0f, &_milestone100Reached, &CompletionProgressBar::Milestone100Action},
    }};
    for (const Mark& mark : marks)
    {
        // The marks are tested in rising order and independently: if x is 60 with no flag set, the
        // 25 and 50 rewards are both paid, in that order. The flag is set before the action, so a
        // call back into this method during the payment could not pay the same mark twice.
        if (!*mark.reached && x >= mark.percent)
        {
            *mark.reached = true;
            (this->*mark.action)();
        }
    }
}

void CompletionProgressBar::PayReward(int gold)
{
    BounceBar();
    if (GameManager* gameManager = GameManager::Instance())
    {
        gameManager->SpawnCoins();
        gameManager->AddGold(gold);
    }
}

// Unlike the other marks this one gives no gold or coins; it only bounces the bar and logs.
void CompletionProgressBar::Milestone100Action()
{
    BounceBar();
    engine::Log::Info("Level completion reached 100%.");
}

void CompletionProgressBar::BounceBar()
{
    engine::Transform& bar = GetTransform();
    // Ends a bounce still running, which would otherwise write the same scale as the new one. The
    // new sequence starts from whatever scale was left and finishes at 1, so the bar returns to
    // rest size even after an interruption. SetTarget is what lets the next Kill find the
    // sequence.
    engine::Tweens::Kill(bar);
    engine::Tweens::NewSequence()
        .Append(
            engine::Tweens::LocalScale(bar, engine::Vector3{1.15f, 0.85f, 1.0f}, 0.12f).SetEase(engine::Ease::OutQuad))
        .Append(
            engine::Tweens::LocalScale(bar, engine::Vector3{0.95f, 1.08f, 1.0f}, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::LocalScale(bar, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.1f).SetEase(engine::Ease::OutQuad))
        .SetTarget(&bar);
}

void CompletionProgressBar::PunchLabel()
{
    engine::Text* label = _percantageText.Get();
    if (label == nullptr)
    {
        return;
    }
    engine::Transform& transform = label->GetTransform();
    engine::Tweens::Kill(transform);
    // Several blocks can fall in quick succession; resetting the scale makes each punch start from
    // rest size and not from a half-grown label.
    transform.SetLocalScale(engine::Vector3::One());
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalScale(transform, 1.2f, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::LocalScale(transform, 1.0f, 0.1f).SetEase(engine::Ease::InQuad))
        .SetTarget(&transform);
}
} // namespace Velmora
