#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Straight (not premultiplied) sRGB with components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(std::uint32_t rgb) {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Color Darker(float amount) const { return Mixed({0.1f, 0.1f, 0.25f, a}, amount); }
    constexpr Color Paler(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Grey() const {
        const float luma = 0.3f * r + 0.59f * g + 0.11f * b;
        return {luma, luma, luma, a};
    }
    // How bright the colour looks, from 0 for black to 1 for white: the relative luminance of sRGB.
    float Luminance() const {
        const auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
    }
    bool operator==(const Color&) const = default;
};

// From 1 for two equally bright colours to 21 for black on white; text reads well from 4.5.
inline float Contrast(Color one, Color other) {
    const float a = one.Luminance(), b = other.Luminance();
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

namespace Colors {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace Colors
