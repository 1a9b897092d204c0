#pragma once
// What a player sees of the local advertising stand-ins: a full-screen advert card drawn above everything
// ("Advertisement", the placement, a countdown, then a close button), the banner strip along the bottom of the
// screen, and the small consent and privacy dialog. They are interface objects of the current world, kept
// across scene changes, on sorting orders above every scene's own canvases.

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class World;
} // namespace engine

namespace services
{
class LocalAdScreen
{
  public:
    static constexpr int BannerSortingOrder = 900;
    static constexpr int CardSortingOrder = 1000;
    static constexpr int DialogSortingOrder = 1100;
    // The banner's height in canvas units of the 1080 x 1920 reference screen; the bottom panel reserves it.
    static constexpr float BannerHeight = 150.0f;

    explicit LocalAdScreen(engine::World& world) : _world(world) {}
    ~LocalAdScreen();
    LocalAdScreen(const LocalAdScreen&) = delete;
    LocalAdScreen& operator=(const LocalAdScreen&) = delete;

    // The card counts `seconds` of real time down, then offers its close button. A skippable card (a rewarded
    // video) also has a skip button while it counts. onClosed gets whether the card ran to its end. One card at
    // a time: opening another closes the first as skipped.
    void OpenCard(const std::string& placement, float seconds, bool skippable, std::function<void(bool)> onClosed);
    [[nodiscard]] bool IsCardOpen() const;

    void ShowBanner(std::function<void()> onClicked);
    void HideBanner();
    [[nodiscard]] bool IsBannerShown() const;

    // A dialog with a title, a text and one button per choice; onChoice gets the chosen index.
    void OpenDialog(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
                    std::function<void(int)> onChoice);
    [[nodiscard]] bool IsDialogOpen() const;

  private:
    engine::World& _world;
    engine::Ref<engine::GameObject> _card;
    engine::Ref<engine::GameObject> _banner;
    engine::Ref<engine::GameObject> _dialog;
};
} // namespace services
