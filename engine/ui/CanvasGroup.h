#pragma once
// Alpha and touch rules for a whole subtree of the interface. Alphas multiply down the hierarchy; interactable
// and blocks-raycasts are combined (all must be on) down to the first group that ignores its parent groups.

#include "engine/scene/Component.h"

namespace engine
{
class GameObject;

class CanvasGroup final : public Component
{
  public:
    // What the groups above an element (its own object's group included) allow it.
    struct Combined
    {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Walks up from the object through every enabled group.
    [[nodiscard]] static Combined Evaluate(const GameObject& object);
    // The effect of this group on what its parent groups allow.
    [[nodiscard]] Combined Apply(Combined parent) const;

    [[nodiscard]] float Alpha() const { return _alpha; }
    // Clamped to 0 .. 1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Off: touches pass through every element below, as if they were not there.
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // lifecycle: tell the interface layout that its hierarchy changed
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};
} // namespace engine
