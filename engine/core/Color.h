/*
 * A plain value type whose arithmetic works on all four channels, alpha included, and never clamps
 * the result. Only Lerp limits anything, and that is its t, not the channels.
 */
#pragma once
// RGBA colour with float channels; values above 1 are allowed (the hit flash uses them).

namespace engine
{
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Reads 0xRRGGBB and masks off higher bits: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b
    // 0. Alpha comes only from the second argument.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1.0f)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    // Channels on a 0-255 scale.
    static constexpr Color FromRgba255(int r, int g, int b, int a = 255)
    {
        // Not clamped, so 510 gives 2.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    [[nodiscard]] static constexpr Color Lerp(Color a, Color b, float t)
    {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    [[nodiscard]] static constexpr Color LerpUnclamped(Color a, Color b, float t)
    {
        // A t outside [0, 1] extrapolates: from 0 to 1 with t 1.5 gives 1.5.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Scales alpha too: White() * 0.5f is half transparent as well as grey. Use WithAlpha
    // afterwards to keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Exact float comparison per channel, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
};
} // namespace engine
