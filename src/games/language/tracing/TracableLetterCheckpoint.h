#pragma once

#include "engine/scene/Component.h"

// A place that the finger must pass, and its turn within the stroke.
class TracableLetterCheckpoint final : public Component {
public:
    static constexpr const char* GROUP = "LetterTracing";

    const int index;

    explicit TracableLetterCheckpoint(int index) : index(index) {}
};
