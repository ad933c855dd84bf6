/*
 * Independent helpers for animation, settings, random numbers, text and sprite sizes, which keep
 * no state of their own. The integer draws rest on Random::Range, and GetSignedRandomExcept falls
 * back on GetRandomExcept.
 */
#include "framework/utils/StaticFuncs.h"

#include <numeric>

#include "engine/anim/Animator.h"
#include "engine/draw/Sprite.h"
#include "platform/Platform.h"

namespace StaticFuncs {

void TriggerAnimation(Animator& animator) {
    animator.SetTrigger("trigger");
}

void AnimatorSetBoolIsDown(Animator& animator, bool isDown) {
    animator.SetBool("isDown", isDown);
}

bool IsMusicEnabled() {
    return Prefs().GetInt("music", 0) == 1;
}

int GetExtraRandom(int min, int max) {
    return Random::Range(min, max);
}

int GetRandomExcept(int start, int end, int except) {
    // An `except` outside the range needs no avoiding, and a range of fewer than two values offers
    // no alternative.
    if (except < start || except >= end || end - start < 2) return Random::Range(start, end);
    // Draws from one value fewer, then steps over `except`, so the others stay equally likely:
    // with start 1, end 5 and `except` 3, draws of 1, 2 and 3 become 1, 2 and 4.
    const int drawn = Random::Range(start, end - 1);
    return drawn < except ? drawn : drawn + 1;
}

int GetSignedRandomExcept(int start, int end, int except) {
    const int magnitude = Random::Range(start, end);
    const int value = magnitude * GetRandomSign();
    return value == except ? GetRandomExcept(start, end, except) : value;
}

int GetRandomSign() {
    // A draw of 0 gives -1, and 1 gives 1.
    return Random::Range(0, 2) * 2 - 1;
}

std::vector<int> GetRandomIntArray(int start, int end, int count) {
    // Here `end` is a length: a start of 5 and an end of 3 give 5, 6 and 7.
    std::vector<int> values(std::max(0, end));
    std::iota(values.begin(), values.end(), start);
    Shuffle(values);
    // Without the clamp, a larger count would pad the list with zeros and a negative one would ask
    // for a huge size.
    values.resize(std::clamp(count, 0, static_cast<int>(values.size())));
    return values;
}

float RemapScale(float value, float scale1from, float scale1to, float scale2from, float scale2to) {
    // The first scale needs two different ends, as their distance is the divisor. A 5 on 0 to 10
    // is halfway, which is 150 on 100 to 200.
    return Lerp(scale2from, scale2to, (value - scale1from) / (scale1to - scale1from));
}

std::string ReplaceDecimal(std::string str) {
    std::ranges::replace(str, '.', ',');
    return str;
}

std::string ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace) {
    const std::size_t place = source.find(find);
    return place == std::string::npos ? source : source.replace(place, find.size(), replace);
}

std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace) {
    const std::size_t place = source.rfind(find);
    return place == std::string::npos ? source : source.replace(place, find.size(), replace);
}

void RescaleSpriteRenderer(Sprite& sr, float preferredHeight, float preferredWidth, bool scaleParentObject,
                           bool constrainMaxScale, bool doNotScaleUp) {
    const Vec2 size = sr.PictureRect().Size();
    if (size == Vec2{}) return;
    const float preferred = size.x > size.y ? preferredHeight : preferredWidth;
    // The longer side ends up at the preferred length: 200 by 100 with a preferredHeight of 50
    // gives 0.25, so 50 by 25.
    float scale = preferred / std::max(size.x, size.y);
    if (constrainMaxScale) scale = std::min(scale, preferred);
    // With scaleParentObject set, the sprite's object must have a parent.
    Object& target = scaleParentObject ? *sr.object().Parent() : sr.object();
    if (!doNotScaleUp || target.scale.x >= scale) target.SetScale(scale);
}

Vec2 GetSpriteProperSizeInBounds(Vec2 imageInitialRectSizeDelta, const Picture& sprite) {
    const Vec2 pixels = sprite.PixelSize();
    // A box of 100 by 100 and a picture of 200 by 50 give 100 by 25. The 1.0f keeps an empty
    // picture from dividing by zero.
    return imageInitialRectSizeDelta * pixels / std::max({pixels.x, pixels.y, 1.0f});
}

}  // namespace StaticFuncs
