/*
 * Keeps a renderer's materials, highlight values and cached world matrix, and ties its presence in
 * the RenderRegistry to being enabled. Shared materials are swapped for private copies only when
 * GetMaterials or GetMaterial asks for them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine
{
MeshRenderer::MeshRenderer(MeshKind kind, MaterialPtr material) : mesh(kind)
{
    if (material)
    {
        _materials.push_back(std::move(material));
    }
}

MeshRenderer::~MeshRenderer()
{
    // The registry stores a plain pointer, so a renderer destroyed while still registered must
    // take itself out or leave that pointer dangling.
    if (_registryIndex >= 0)
    {
        RenderRegistry::Current().Remove(*this);
    }
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material)
{
    _materials.clear();
    if (material)
    {
        _materials.push_back(std::move(material));
    }
}

const std::vector<MaterialPtr>& MeshRenderer::GetMaterials()
{
    for (MaterialPtr& material : _materials)
    {
        // The copy replaces the shared material in its slot, so later calls find an instance and
        // do not copy again. Null entries stay null.
        if (material && !material->IsInstance())
        {
            material = material->Clone();
        }
    }
    return _materials;
}

MaterialPtr MeshRenderer::GetMaterial()
{
    if (_materials.empty() || !_materials.front())
    {
        return nullptr;
    }
    if (!_materials.front()->IsInstance())
    {
        _materials.front() = _materials.front()->Clone();
    }
    return _materials.front();
}

void MeshRenderer::SetHighlight(Color flashColor, float flashAmount, Color outlineColor, float outlineWidth)
{
    _flashColor = flashColor;
    _flashAmount = flashAmount;
    _outlineColor = outlineColor;
    _outlineWidth = outlineWidth;
}

const Matrix4x4& MeshRenderer::WorldMatrix() const
{
    const Transform& transform = GetTransform();
    const std::uint64_t stamp = transform.ChangeStamp();
    // The stored stamp starts at the largest 64-bit value, so the first call computes the matrix.
    if (stamp != _matrixStamp)
    {
        _matrixStamp = stamp;
        const Transform* parent = transform.Parent();
        const Matrix4x4 local =
            Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
        if (parent == nullptr)
        {
            _worldMatrix = local;
        }
        else
        {
            Matrix4x4 chain = local;
            for (const Transform* t = parent; t != nullptr; t = t->Parent())
            {
                // Each ancestor goes on the left, so the local transform applies first and the
                // root's last.
                chain = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()) * chain;
            }
            _worldMatrix = chain;
        }
    }
    return _worldMatrix;
}

void MeshRenderer::OnEnable()
{
    RenderRegistry::Current().Add(*this);
}

void MeshRenderer::OnDisable()
{
    RenderRegistry::Current().Remove(*this);
}
} // namespace engine
