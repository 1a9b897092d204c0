#pragma once
// Animation state of a model: named boolean parameters, addressed by the id StringToHash gives for the name.
// The engine only keeps the values; the renderer (or a model's own component) reads them to pick a motion.

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Animator final : public Component
{
  public:
    // Stable id of a parameter name (32-bit FNV-1a), usable in constant expressions.
    [[nodiscard]] static constexpr int StringToHash(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : name)
        {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    // Declares a boolean parameter (as the model's animation setup would); a second declaration resets it.
    void AddBool(std::string name, bool initial = false);
    [[nodiscard]] bool HasParameter(int id) const { return Find(id) != nullptr; }
    // An id that names no parameter logs a warning; reading it gives false.
    [[nodiscard]] bool GetBool(int id) const;
    void SetBool(int id, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    // Grows on every change of a value, so a reader can tell that a parameter moved.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

  private:
    struct Parameter
    {
        int id = 0;
        std::string name;
        bool value = false;
    };
    [[nodiscard]] const Parameter* Find(int id) const;

    std::vector<Parameter> _parameters;
    std::uint64_t _revision = 0;
};
} // namespace engine
