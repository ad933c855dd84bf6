#pragma once

#include <initializer_list>
#include <vector>

// How a change is paced. Back overshoots and settles; Bounce drops and bounces.
enum class Ease { Linear, In, Out, InOut, Back, Bounce };

// Maps t, clamped to 0..1, through the easing.
float Eased(Ease ease, float t);

// A value over a time axis from 0 to 1, eased between neighbouring keys. An empty one is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    // Evenly spaced values.
    Curve(std::initializer_list<float> values);
    static Curve Keyed(std::vector<Key> keys);

    float Evaluate(float t, Ease ease = Ease::InOut) const;

private:
    std::vector<Key> keys;
};
