#pragma once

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
    bool operator==(const Color&) const = default;
};

namespace Colors {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace Colors
