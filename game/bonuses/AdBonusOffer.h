#pragma once
// The steps a bonus offer goes through, shared by the world's offer (AdBonusView) and the interface's (AdBonusUI):
// its real-time countdown, its popup, the cancel line, the video request and the bonus's activation.

#include <functional>

namespace Velmora
{
class AdBonus;
class AdsManager;

struct AdBonusOffer
{
    // How long an offer lasts unless opened, in seconds of real time.
    static constexpr float ExpirationTime = 60.0f;

    // Sends the bonus's availability event.
    static void Announce(const AdBonus& bonus);
    // Counts a running countdown down by the frame's real time; true when it has just run out.
    [[nodiscard]] static bool CountDown(float& expireTime, bool counting, float unscaledDeltaTime);
    // Opens the bonus popup with the two answers and sends the popup event; false (after a warning) when the
    // scene has no bonus popup.
    [[nodiscard]] static bool ShowPopup(const AdBonus& bonus, std::function<void()> onCollect,
                                        std::function<void()> onCancel);
    // The warning a cancelled offer logs.
    static void LogCancel(const AdBonus& bonus);
    // Asks for the bonus's rewarded video; onWatched runs when it was watched to the end.
    static void RequestVideo(AdsManager& ads, const AdBonus& bonus, std::function<void()> onWatched);
    // After the video: the watched and activated events, then the bonus takes effect. False (after a warning)
    // when there is no bonus.
    static bool Activate(AdBonus* bonus);
};
} // namespace Velmora
