/*
 * Holds a material's named colours. Create declares the main colour at once, while
 * CreateUncoloured leaves the material without properties. SetColor changes only what
 * AddColorProperty has declared, and unknown names are logged. Materials are handed out by shared
 * pointer, so a change shows for every holder; Clone gives a separate object.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine
{
MaterialPtr Material::Create(std::string name, Color color)
{
    auto material = std::make_shared<Material>(std::move(name));
    material->AddColorProperty(std::string(ColorProperty), color);
    return material;
}

MaterialPtr Material::CreateUncoloured(std::string name)
{
    return std::make_shared<Material>(std::move(name));
}

MaterialPtr Material::Clone() const
{
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added once: cloning an instance keeps its name as it is.
    if (!_isInstance)
    {
        copy->_name += " (Instance)";
    }
    copy->_isInstance = true;
    return copy;
}

const Material::Property* Material::Find(std::string_view property) const
{
    for (const Property& p : _properties)
    {
        if (p.name == property)
        {
            return &p;
        }
    }
    return nullptr;
}

Color Material::GetColor(std::string_view property) const
{
    if (const Property* p = Find(property))
    {
        return p->value;
    }
    Log::Warning("Material '" + _name + "' has no colour property '" + std::string(property) + "'.");
    return Color::Black();
}

void Material::SetColor(std::string_view property, Color value)
{
    if (Property* p = Find(property))
    {
        p->value = value;
        return;
    }
    Log::Warning("Material '" + _name + "' has no colour property '" + std::string(property) + "'.");
}

void Material::AddColorProperty(std::string name, Color value)
{
    for (Property& p : _properties)
    {
        // Declaring a name again replaces its value in place, so names stay unique.
        if (p.name == name)
        {
            p.value = value;
            return;
        }
    }
    if (name == ColorProperty)
    {
        // The main colour goes to the front whatever the order of declaration; the others follow
        // in the order they were added.
        _properties.insert(_properties.begin(), Property{std::move(name), value});
        _hasMainColor = true;
    }
    else
    {
        _properties.push_back(Property{std::move(name), value});
    }
}
} // namespace engine
