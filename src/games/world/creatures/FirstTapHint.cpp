/*
 * Moves a hand and swells its creature in one rhythm while the game accepts taps, and stops both
 * at other times.
 */
#include "games/world/creatures/FirstTapHint.h"

#include "engine/core/Clock.h"

namespace {

constexpr float SWELL = 0.07f;
constexpr float HAND_TRAVEL = 7;  // Units towards the creature at each tap.

}  // namespace

void FirstTapHint::OnFirstFrame() {
    handRest = hand->position;
    Rest();
}

void FirstTapHint::Update() {
    if (IsAnyMet()) {
        // The swell sits on the parent, which outlives this object, so it is undone before the
        // hint goes.
        Rest();
        return object().Destroy();
    }
    if (!game->AcceptsTaps()) return Rest();
    time += Time::Delta();
    // With a beat of 1.2 this is 0.5 at 0.3 s, 1 at 0.6 s and 0 again at 1.2 s.
    const float press = 0.5f - 0.5f * std::cos(2 * PI * time / beat);  // 0 at rest, 1 at the tap.
    hand->SetActive(true);
    hand->alpha = std::min(1.0f, 3 * time);
    hand->position = handRest + Vec2{-1, 1} * (HAND_TRAVEL * press);
    object().Parent()->emphasis = 1 + SWELL * press;
}

bool FirstTapHint::IsAnyMet() const {
    return std::ranges::any_of(creatures, [](const Ref<Object>& creature) {
        // A creature that is gone counts as met.
        return !creature || !creature->FindBelow<Sprite>()->object().grey;
    });
}

void FirstTapHint::Rest() {
    time = 0;
    hand->SetActive(false);
    object().Parent()->emphasis = 1;
}
