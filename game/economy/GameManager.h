#pragma once
// The level scene's game-flow manager. This part holds what the level build and the rail movement read:
// the scene-change flag, the tutorial state and the train's top speed; on waking it empties the analytics queue.

#include "engine/core/Object.h"
#include "game/foundation/Singleton.h"

namespace Velmora
{
class TrainController;

class GameManager : public Singleton<GameManager>
{
  public:
    [[nodiscard]] bool IsSceneChangeStarted() const { return _isSceneChangeStarted; }
    [[nodiscard]] bool IsTutorialFinished() const;
    [[nodiscard]] float GetTrainSpeed() const;

    void Awake() override;
    void Start() override;

  private:
    [[nodiscard]] float GetSpeedBoostValue() const { return 1.0f; }

    bool _isSceneChangeStarted = false;
    engine::Ref<TrainController> _trainController;
};
} // namespace Velmora
