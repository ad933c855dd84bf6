#pragma once

#include "engine/anim/Curve.h"
#include "engine/anim/Property.h"

// One state of an Animator: what moves in it, the events it raises and the ways out of it.
class AnimationState {
public:
    AnimationState(std::string name, float length) : name(std::move(name)), length(length) {}

    // Takes the property through the curve's values over the state's length.
    AnimationState& Animate(Property property, Curve curve, Ease ease = Ease::InOut);
    // Takes the property to a value from wherever it was when the state began.
    AnimationState& To(Property property, float value, Ease ease = Ease::InOut);
    // Is called every frame with the progress from 0 to 1, for what is not a number.
    AnimationState& Each(std::function<void(float)> apply);
    AnimationState& Loop();

    // Animation events; a long frame never skips one.
    AnimationState& At(float seconds, std::function<void()> action);
    AnimationState& AtEnd(std::function<void()> action) { return At(length, std::move(action)); }

    // Ways out. All but Then interrupt the state; the first that holds is taken.
    AnimationState& OnTrigger(std::string trigger, std::string next);
    AnimationState& OnBool(std::string parameter, bool value, std::string next);
    AnimationState& OnInteger(std::string parameter, int value, std::string next);
    AnimationState& Then(std::string next);

private:
    friend class Animator;

    struct Track {
        Property property;
        Curve curve;
        Ease ease;
        std::optional<float> target;
    };
    struct TimedEvent {
        float time;
        std::function<void()> action;
    };
    struct Transition {
        std::string parameter;
        int value;
        bool isTrigger;
        std::string next;
    };

    void Begin();
    void Apply(float progress) const;

    std::string name;
    float length;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<std::function<void(float)>> appliers;
    std::vector<TimedEvent> events;  // By time.
    std::vector<Transition> transitions;
    std::string following;
};
