#pragma once
// A material: a name and a few named colour properties, of which "_Color" is the one the renderer tints with.
// Materials are shared by std::shared_ptr: an asset material may sit on many renderers at once, and a copy made
// for one renderer (MeshRenderer::Materials) lives as long as that renderer holds it.

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material
{
  public:
    // The property the renderer reads as the material's colour.
    static constexpr std::string_view ColorProperty = "_Color";

    // A material with a "_Color" property of the given colour.
    [[nodiscard]] static MaterialPtr Create(std::string name, Color color = Color::White());
    // A material without any colour property (it draws white).
    [[nodiscard]] static MaterialPtr CreateUncoloured(std::string name);

    explicit Material(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    // A fresh copy with the same properties, named "<name> (Instance)" and marked as an instance.
    [[nodiscard]] MaterialPtr Clone() const;
    // True for copies made by Clone: such a material belongs to whoever holds it, not to the assets.
    [[nodiscard]] bool IsInstance() const { return _isInstance; }

    // properties
    [[nodiscard]] bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    // A missing property logs a warning and reads as opaque black.
    [[nodiscard]] Color GetColor(std::string_view property) const;
    // Setting a property the material lacks logs a warning and changes nothing.
    void SetColor(std::string_view property, Color value);
    // Declares a colour property (or overwrites it): what a shader's property list would give.
    void AddColorProperty(std::string name, Color value);
    // The "_Color" value, or white for a material without one; what the renderer draws with.
    [[nodiscard]] Color MainColor() const { return _hasMainColor ? _properties.front().value : Color::White(); }

  private:
    struct Property
    {
        std::string name;
        Color value;
    };
    [[nodiscard]] const Property* Find(std::string_view property) const;
    [[nodiscard]] Property* Find(std::string_view property)
    {
        return const_cast<Property*>(static_cast<const Material*>(this)->Find(property));
    }

    std::string _name;
    // "_Color", when present, is kept first so that MainColor is one read.
    std::vector<Property> _properties;
    bool _hasMainColor = false;
    bool _isInstance = false;
};
} // namespace engine
