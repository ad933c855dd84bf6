#pragma once

#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/core/Random.h"

class Animator;
class Sprite;

// Small functions that the shell and the games share. Integer ranges leave out their end.
namespace StaticFuncs {

void TriggerAnimation(Animator& animator);
void AnimatorSetBoolIsDown(Animator& animator, bool isDown);
bool IsMusicEnabled();

int GetExtraRandom(int min, int max);
// Answers `except` only when the range holds nothing else.
int GetRandomExcept(int start, int end, int except);
int GetSignedRandomExcept(int start, int end, int except);
int GetRandomSign();
// At most `count` of the `end` consecutive integers that begin at `start`, in random order.
std::vector<int> GetRandomIntArray(int start, int end, int count);

using Random::Shuffle;

// Does not clamp.
float RemapScale(float value, float scale1from, float scale1to, float scale2from, float scale2to);

std::string ReplaceDecimal(std::string str);
// Both leave a source that lacks `find` as it is.
std::string ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace);
std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace);

// Scales a wide sprite to be `preferredHeight` wide, and any other to be `preferredWidth` high.
void RescaleSpriteRenderer(Sprite& sr, float preferredHeight, float preferredWidth, bool scaleParentObject,
                           bool constrainMaxScale, bool doNotScaleUp);
// The box with its shorter side cut to the picture's shape.
Vec2 GetSpriteProperSizeInBounds(Vec2 imageInitialRectSizeDelta, const Picture& sprite);

}  // namespace StaticFuncs

namespace Kuvo::Utils::ArrayExtensions {

using Random::Shuffle;

}  // namespace Kuvo::Utils::ArrayExtensions
