/*
 * Flashes an object by swapping its renderers' materials for tinted clones and later putting the
 * resting ones back. Start records the resting materials and colours; a trigger then runs the
 * change routine, which holds the flash and starts the revert routine. Records are matched to
 * renderers by index, so the active renderers must come in the same order as they did at Start.
 */
#include "game/grid/HitFlashEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

#include <algorithm>

namespace Velmora
{
namespace
{
constexpr const char* ColorProperty = "_Color";
// Channels above 1 make the flash brighter than plain white.
const engine::Color FlashColor{2.0f, 2.0f, 2.0f, 1.0f};
} // namespace

std::vector<engine::MeshRenderer*> HitFlashEffect::RendererSet() const
{
    return GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(false);
}

void HitFlashEffect::Start()
{
    for (const engine::MeshRenderer* renderer : RendererSet())
    {
        const std::vector<engine::MaterialPtr>& materials = renderer->GetSharedMaterials();
        originalMaterials.push_back(materials);
        std::vector<engine::Color> colors;
        colors.reserve(materials.size());
        for (const engine::MaterialPtr& material : materials)
        {
            // A slot without a colour still gets an entry, so index j means the same material slot
            // in both lists.
            colors.push_back(material != nullptr && material->HasProperty(ColorProperty)
                                 ? material->GetColor(ColorProperty)
                                 : engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        }
        originalColors.push_back(std::move(colors));
    }
}

// Both routines are stopped because the running flash may be holding or already fading. A restart
// clones the clones then in place, but the resting materials stay in originalMaterials, so the end
// result is the same.
void HitFlashEffect::TriggerMaterialChange()
{
    StopCoroutine(_changeRoutine);
    StopCoroutine(_revertRoutine);
    _changeRoutine = StartCoroutine(ChangeRoutine());
}

engine::Routine HitFlashEffect::ChangeRoutine()
{
    for (engine::MeshRenderer* renderer : RendererSet())
    {
        std::vector<engine::MaterialPtr> copies;
        for (const engine::MaterialPtr& material : renderer->GetSharedMaterials())
        {
            // Tinting a clone keeps the colour off other objects that share the material. Empty
            // slots stay empty to preserve the slot order.
            engine::MaterialPtr copy = material != nullptr ? material->Clone() : nullptr;
            if (copy != nullptr && copy->HasProperty(ColorProperty))
            {
                copy->SetColor(ColorProperty, FlashColor);
            }
            copies.push_back(std::move(copy));
        }
        renderer->SetMaterials(std::move(copies));
    }
    co_await engine::WaitForSeconds{FlashHoldSeconds};
    _revertRoutine = StartCoroutine(RevertRoutine(RevertSeconds));
}

engine::Routine HitFlashEffect::RevertRoutine(float duration)
{
    const std::vector<engine::MeshRenderer*> renderers = RendererSet();
    // The fade spans several frames, in which a renderer may be destroyed; such an entry turns
    // null and is skipped without shifting the others.
    std::vector<engine::Ref<engine::MeshRenderer>> set(renderers.begin(), renderers.end());
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        elapsed += GetWorld().DeltaTime();
        // The last frame usually overshoots: 0.32 of 0.3 seconds would give 1.07, and the
        // unclamped blend would pass the resting colour. A duration of zero never reaches this
        // division.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        for (std::size_t i = 0; i < set.size() && i < originalColors.size(); ++i)
        {
            engine::MeshRenderer* renderer = set[i].Get();
            if (renderer == nullptr)
            {
                continue;
            }
            const std::vector<engine::MaterialPtr>& current = renderer->GetSharedMaterials();
            for (std::size_t j = 0; j < current.size() && j < originalColors[i].size(); ++j)
            {
                if (current[j] != nullptr && current[j]->HasProperty(ColorProperty))
                {
                    // The fade starts from white, not from the flash colour: at t = 0.25 a channel
                    // resting at 0.2 stands at 0.8.
                    current[j]->SetColor(ColorProperty,
                                         engine::Color::LerpUnclamped(engine::Color::White(), originalColors[i][j], t));
                }
            }
        }
        co_await engine::NextFrame{};
    }
    // The fade only recoloured the clones, so the shared resting materials still have to be put
    // back.
    for (std::size_t i = 0; i < set.size() && i < originalMaterials.size(); ++i)
    {
        if (engine::MeshRenderer* renderer = set[i].Get())
        {
            renderer->SetSharedMaterials(originalMaterials[i]);
        }
    }
}
} // namespace Velmora
