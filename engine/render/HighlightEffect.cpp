/*
 * Drives the flash and outline of the meshes under an object. PlayHitFlash and SetOutlineEnabled
 * only record state and put the effect on the registry's active list; Advance later writes the
 * values into the renderers. The _listed flag mirrors membership of that list and prevents double
 * entries.
 */
#include "engine/render/HighlightEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <algorithm>

namespace engine
{
void HighlightEffect::PlayHitFlash()
{
    _flashStartUs = Host().GameTimeUs();
    Activate();
}

void HighlightEffect::SetOutlineEnabled(bool enabled)
{
    _outlineEnabled = enabled;
    Activate();
}

void HighlightEffect::Activate()
{
    if (!_listed && IsActiveAndEnabled())
    {
        _listed = true;
        RenderRegistry::Current().AddActive(*this);
    }
}

float HighlightEffect::FlashAmount() const
{
    if (_flashStartUs < 0)
    {
        return 0.0f;
    }
    // Subtracting in whole microseconds first keeps precision when the game time is large.
    const float elapsed = static_cast<float>(Host().GameTimeUs() - _flashStartUs) * 1e-6f;
    const float hold = std::max(hitFlashHold, 0.0f);
    if (elapsed < hold)
    {
        return hitFlashIntensity;
    }
    const float fade = std::max(hitFlashFade, 0.0f);
    if (fade <= 0.0f || elapsed >= hold + fade)
    {
        return 0.0f;
    }
    // With the default settings, 0.175 s after the hit is halfway through the fade and gives 0.5.
    return hitFlashIntensity * (1.0f - (elapsed - hold) / fade);
}

bool HighlightEffect::Advance()
{
    const float flash = FlashAmount();
    if (flash <= 0.0f)
    {
        _flashStartUs = -1;
    }
    // An outline is rewritten every frame so that children added under the object get it too.
    if (flash != _appliedFlash || _outlineEnabled || _appliedOutline)
    {
        Apply(flash, _outlineEnabled);
    }
    // Advance does not call RemoveActive; the false result tells the caller that the entry is
    // finished.
    _listed = _flashStartUs >= 0 || _outlineEnabled;
    return _listed;
}

void HighlightEffect::OnEnable()
{
    if (!_listed && (_flashStartUs >= 0 || _outlineEnabled))
    {
        _listed = true;
        RenderRegistry::Current().AddActive(*this);
    }
}

void HighlightEffect::OnDisable()
{
    // Disabling drops the flash for good but keeps _outlineEnabled, so OnEnable can list the
    // effect again and the outline returns.
    _flashStartUs = -1;
    Apply(0.0f, false);
    if (_listed)
    {
        _listed = false;
        RenderRegistry::Current().RemoveActive(*this);
    }
}

void HighlightEffect::Apply(float flashAmount, bool outline)
{
    for (MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<MeshRenderer>(true))
    {
        renderer->SetHighlight(hitFlashColor, flashAmount, outlineColor, outline ? outlineWidth : 0.0f);
    }
    _appliedFlash = flashAmount;
    _appliedOutline = outline;
}
} // namespace engine
