/*
 * Shows a timed fill and then hands over to the fader, in two nested coroutines. Start launches
 * the outer one, which waits for the inner fill to end, and for one more frame, before it picks
 * the scene. The saved level is therefore read only after the bar is full. Slider and label are
 * looked up at each step, so a missing one changes nothing but what is shown.
 */
#include "game/interface/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/interface/FadeManager.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveDataManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora
{
std::string LoadingScreen::PercentLabel(float share)
{
    // Written so that a share that is not a number shows "0%".
    const float clamped = share > 0.0f ? std::min(share, 1.0f) : 0.0f;
    // nearbyint rounds in the default mode, to the nearest with halves to even.
    const auto percent = static_cast<int>(std::nearbyint(clamped * 100.0f));
    // Halves go to the even neighbour: 0.125 becomes 12.5 and shows "12%", while 0.375 becomes
    // 37.5 and shows "38%".
    return std::to_string(percent) + "%";
}

void LoadingScreen::Start()
{
    StartCoroutine(AwaitFakeProgressBar());
}

engine::Routine LoadingScreen::AwaitFakeProgressBar()
{
    auto fill = FakeProgressBar();
    co_await std::move(fill);
    // The fill has just been set to 100%; this frame lets it be drawn before the scene change
    // begins.
    co_await engine::NextFrame{};

    const int sceneIndex = ChooseScene();
    FadeManager* fader = FadeManager::Instance();
    if (fader == nullptr)
    {
        engine::Log::Error("[LoadingScreen] No FadeManager to open scene " + std::to_string(sceneIndex) + ".");
        co_return;
    }
    fader->FadeToScene(sceneIndex);
}

engine::Routine LoadingScreen::FakeProgressBar()
{
    float elapsed = 0.0f;
    while (elapsed < FillDuration)
    {
        elapsed += engine::Time::DeltaTime();
        // The last step usually runs past the end: 4.01 s would give 1.0025, which the clamp holds
        // at 1.
        ShowProgress(std::clamp(elapsed / FillDuration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    ShowProgress(1.0f);
}

void LoadingScreen::ShowProgress(float share) const
{
    if (engine::Slider* bar = _progressBar.Get())
    {
        bar->SetValue(share);
    }
    if (engine::Text* label = _progressText.Get())
    {
        label->text = PercentLabel(share);
    }
}

int LoadingScreen::ChooseScene() const
{
    if (!GetWorld().Preferences().HasKey(PreferenceSaveLoadHandler::SaveKey))
    {
        return SaveDataManager::StartingSceneIndex;
    }
    SaveDataManager* saves = SaveDataManager::Instance();
    if (saves == nullptr)
    {
        engine::Log::Error("[LoadingScreen] No SaveDataManager to read the saved level; starting a new game's level.");
        return SaveDataManager::StartingSceneIndex;
    }
    // Reading the level loads the save; a save from before the tutorial's end becomes a new game (level 2).
    return saves->CurrentLevel();
}
} // namespace Velmora
