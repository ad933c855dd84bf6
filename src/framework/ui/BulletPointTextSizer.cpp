/*
 * Sets the size of each bullet point once, from its label's length.
 */
#include "framework/ui/BulletPointTextSizer.h"

#include "engine/draw/Text.h"

namespace {

constexpr int LONG_TEXT = 45;
constexpr int VERY_LONG_TEXT = 90;
constexpr Vec2 LONG_SIZE{100, 80};
constexpr Vec2 VERY_LONG_SIZE{100, 115};

bool StartsCharacter(char byte) {
    // Skips UTF-8 continuation bytes, so a two-byte letter counts once.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void BulletPointTextSizer::OnFirstFrame() {
    for (const Ref<Object>& bullet : bulletPoints) {
        const Text* label = bullet->FindBelow<Text>();
        const auto length = label ? std::ranges::count_if(label->text, StartsCharacter) : 0;
        // 45 characters keep their size, 46 to 90 get LONG_SIZE.
        if (length > LONG_TEXT) bullet->size = length > VERY_LONG_TEXT ? VERY_LONG_SIZE : LONG_SIZE;
    }
}
