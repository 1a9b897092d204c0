#pragma once
// Draws one primitive mesh at its object's transform, coloured by its first material's "_Color". Plain state:
// the desktop renderer reads it through RenderRegistry; nothing here draws.

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine
{
class MeshRenderer final : public Component
{
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshKind kind, MaterialPtr material);
    ~MeshRenderer() override;

    MeshKind mesh = MeshKind::Cube;

    // materials
    // The materials as assigned, shared with whatever else holds them.
    [[nodiscard]] const std::vector<MaterialPtr>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    // First material, or null.
    [[nodiscard]] MaterialPtr GetSharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    // Replaces the whole list with one material.
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own materials: every shared one is replaced by a copy the first time (see
    // Material::IsInstance), so changing them touches no other renderer. The copies go when replaced.
    [[nodiscard]] const std::vector<MaterialPtr>& GetMaterials();
    void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    // First own material (made as in GetMaterials), or null when there is none.
    [[nodiscard]] MaterialPtr GetMaterial();
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    // What the renderer draws with: the first material's "_Color", white without one.
    [[nodiscard]] Color MainColor() const
    {
        return _materials.empty() || !_materials.front() ? Color::White() : _materials.front()->MainColor();
    }

    // highlight (written by HighlightEffect; read by the renderer)
    void SetHighlight(Color flashColor, float flashAmount, Color outlineColor, float outlineWidth);
    [[nodiscard]] Color FlashColor() const { return _flashColor; }
    [[nodiscard]] float FlashAmount() const { return _flashAmount; }
    [[nodiscard]] Color OutlineColor() const { return _outlineColor; }
    [[nodiscard]] float OutlineWidth() const { return _outlineWidth; }

    // The object's local-to-world matrix, recomputed only when its transform chain changed.
    [[nodiscard]] const Matrix4x4& WorldMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderRegistry;

    std::vector<MaterialPtr> _materials;
    Color _flashColor = Color::White();
    float _flashAmount = 0.0f;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.0f;
    mutable Matrix4x4 _worldMatrix;
    mutable std::uint64_t _matrixStamp = std::numeric_limits<std::uint64_t>::max();
    // Place in RenderRegistry::_renderers, -1 while not registered.
    int _registryIndex = -1;
};
} // namespace engine
