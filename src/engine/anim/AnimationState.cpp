/*
 * Records what a state does through calls that answer the state itself, so they can be chained,
 * and applies its pose for a given progress. Begin must run before Apply on each entry, since it
 * completes the tracks that start from the present value.
 */
#include "engine/anim/AnimationState.h"

AnimationState& AnimationState::Animate(Property property, Curve curve, Ease ease) {
    tracks.push_back({property, std::move(curve), ease, std::nullopt});
    return *this;
}

AnimationState& AnimationState::To(Property property, float value, Ease ease) {
    // The curve stays empty until Begin knows where the property starts.
    tracks.push_back({property, {}, ease, value});
    return *this;
}

AnimationState& AnimationState::Each(std::function<void(float)> apply) {
    appliers.push_back(std::move(apply));
    return *this;
}

AnimationState& AnimationState::Loop() {
    // A state of no length is refused, as its laps would use up no time.
    loops = length > 0;
    return *this;
}

AnimationState& AnimationState::At(float seconds, std::function<void()> action) {
    // A time past the end is brought back to it: 5 in a state of 2 seconds fires at 2. Events of
    // equal time keep the order they were added in.
    const float time = std::min(seconds, length);
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(action)});
    return *this;
}

AnimationState& AnimationState::OnTrigger(std::string trigger, std::string next) {
    // The 1 matches what SetTrigger stores.
    transitions.push_back({std::move(trigger), 1, true, std::move(next)});
    return *this;
}

AnimationState& AnimationState::OnBool(std::string parameter, bool value, std::string next) {
    return OnInteger(std::move(parameter), value ? 1 : 0, std::move(next));
}

AnimationState& AnimationState::OnInteger(std::string parameter, int value, std::string next) {
    transitions.push_back({std::move(parameter), value, false, std::move(next)});
    return *this;
}

AnimationState& AnimationState::Then(std::string next) {
    following = std::move(next);
    return *this;
}

void AnimationState::Begin() {
    for (Track& track : tracks) {
        // Read anew at each entry, so a state cut off halfway hands its present value to the next
        // without a jump.
        if (track.target) track.curve = {track.property.Get(), *track.target};
    }
}

void AnimationState::Apply(float progress) const {
    for (const Track& track : tracks) track.property.Set(track.curve.Evaluate(progress, track.ease));
    for (const auto& apply : appliers) apply(progress);
}
