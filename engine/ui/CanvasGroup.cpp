/*
 * Works out the alpha and touch rules that apply to an object by gathering the enabled groups
 * above it and folding them together, and reports a group's lifecycle changes to UISystem.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{
CanvasGroup::Combined CanvasGroup::Evaluate(const GameObject& object)
{
    // Collect the groups from the object upward, stopping at the first that ignores its parents, then apply
    // them from the top down.
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    {
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>())
        {
            // A disabled group is skipped entirely, so its ignore flag does not end the walk
            // either.
            if (group->Enabled())
            {
                chain.push_back(group);
                stop = stop || group->_ignoreParentGroups;
            }
        }
        if (stop)
        {
            break;
        }
    }
    Combined combined;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        // The last one collected is the topmost, hence the reverse order: alphas 0.5 above and 0.4
        // below give 0.2.
        combined = (*it)->Apply(combined);
    }
    return combined;
}

CanvasGroup::Combined CanvasGroup::Apply(Combined parent) const
{
    if (_ignoreParentGroups)
    {
        // Starts again from full alpha with both rules on.
        parent = {};
    }
    return {parent.alpha * _alpha, parent.interactable && _interactable, parent.blocksRaycasts && _blocksRaycasts};
}

void CanvasGroup::SetAlpha(float alpha)
{
    // Clamp would let not-a-number through, so it is turned into 0 first.
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::Awake()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasGroup::OnEnable()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasGroup::OnDisable()
{
    UISystem::NoteElementChanged(*this);
}

void CanvasGroup::OnDestroy()
{
    UISystem::NoteElementChanged(*this);
}
} // namespace engine
