#pragma once
// The world's bonus offer: an object on an empty grid cell near the track, with a collider so that a tap on it
// opens the bonus popup. It lasts 60 s of real time unless opened; Collect asks for the rewarded video.

#include "engine/core/Notification.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

#include <memory>

namespace Velmora
{
class AdBonus;

class AdBonusView : public engine::Component, public engine::ITapHandler
{
  public:
    // Raised when the offer is gone (expired or used).
    engine::Notification<> OnBonusUsed;

    void Show(engine::Vector3 position, std::shared_ptr<AdBonus> bonus, float lifetime);
    [[nodiscard]] float ExpireTime() const { return _expireTime; }
    [[nodiscard]] bool IsCounting() const { return _updateExpireTime; }
    [[nodiscard]] const std::shared_ptr<AdBonus>& CurrentBonus() const { return _currentBonus; }

    void OnTap(const engine::PointerInfo& pointer) override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnClicked();
    void OnCancel();
    void OnCollect();
    void OnAdWatched();
    void Kill();
    void Hide();
    void UpdateExpireTime();

    float _expireTime = 0.0f;
    std::shared_ptr<AdBonus> _currentBonus;
    bool _updateExpireTime = false;
};
} // namespace Velmora
