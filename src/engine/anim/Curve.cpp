/*
 * Turns a time into a value in two stages. Evaluate finds the keys on either side of the time,
 * passes the fraction of the gap between them through Eased, and mixes the two values with the
 * result. Eased clamps its input first, so the shapes below it only see 0 to 1.
 */
#include "engine/anim/Curve.h"

#include "engine/core/Math.h"

namespace {

float Overshoot(float t) {
    constexpr float STRENGTH = 1.7f;
    const float left = t - 1;
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.1 near t = 0.58.
    return 1 + left * left * ((STRENGTH + 1) * left + STRENGTH);
}

// A fall, then two ever lower hops.
float Bounce(float t) {
    const auto hop = [t](float start, float end, float height) {
        const float across = (t - start) / (end - start);
        // A parabola that is 1 at both ends and 1 - height in the middle, so the hops dip to 0.86
        // and 0.96 and join without a jump.
        return 1 - 4 * height * across * (1 - across);
    };
    if (t < 0.5f) return 4 * t * t;
    return t < 0.82f ? hop(0.5f, 0.82f, 0.14f) : hop(0.82f, 1, 0.04f);
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::Back:
            return Overshoot(t);
        case Ease::Bounce:
            return Bounce(t);
    }
    return t;
}

Curve::Curve(std::initializer_list<float> values) {
    // Three values have two gaps and land at 0, 0.5 and 1. The minimum of 1 keeps a single value
    // from dividing 0 by 0.
    const float gaps = std::max(1.0f, static_cast<float>(values.size()) - 1);
    for (const float value : values) keys.push_back({static_cast<float>(keys.size()) / gaps, value});
}

Curve Curve::Keyed(std::vector<Key> keys) {
    Curve curve;
    curve.keys = std::move(keys);
    return curve;
}

float Curve::Evaluate(float t, Ease ease) const {
    if (keys.empty()) return 0;
    // The binary search needs keys in ascending time, which Keyed leaves to its caller. It finds
    // the first key later than t, so the gap divided by below is above zero even when keys share a
    // time.
    const auto after = std::ranges::upper_bound(keys, t, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *(after - 1);
    if (after == keys.end()) return before.value;
    return Lerp(before.value, after->value, Eased(ease, (t - before.time) / (after->time - before.time)));
}
