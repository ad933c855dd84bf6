/*
 * Runs the state machine: Animate takes a transition if one holds, then lets Advance spend the
 * frame's time, passing what is left over to the next lap or state. Enter is the one way into a
 * state, and it counts entries so that Advance can tell when an event's action has changed the
 * state under it. The rest queries repeat the same conditions without changing anything, so that
 * the engine can skip frames.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

// Bounds a frame's work should states of no length form a ring.
constexpr int MAX_STEPS_PER_FRAME = 64;
constexpr float TIME_TOLERANCE = 1e-4f;

}  // namespace

AnimationState& Animator::AddState(std::string name, float seconds) {
    // The states sit in a deque, so this reference and the current pointer stay valid as more are
    // added.
    return states.emplace_back(std::move(name), seconds);
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = parameters.find(name);
    // A parameter that was not set reads as 0, so a way out on a false bool holds from the start.
    return found == parameters.end() ? 0 : found->second;
}

AnimationState& Animator::Named(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    if (found != states.end()) return *found;
    throw std::invalid_argument(fmt::format("the animator of '{}' has no state '{}'", object().name, name));
}

void Animator::Play(std::string_view name, float progress) {
    AnimationState& state = Named(name);
    Enter(state, progress * state.length);
}

void Animator::Reset() {
    parameters.clear();
    if (!states.empty()) Enter(states.front(), 0);
}

void Animator::OnEnabled() {
    // Animate calls this as well, which starts an animator whose states were added after it was
    // enabled.
    if (!current && !states.empty()) Enter(states.front(), 0);
}

void Animator::OnDisabled() {
    // Disabling just the component keeps its state and parameters; the reset is for an object that
    // is hidden.
    if (object().IsActiveInTree()) return;
    parameters.clear();
    current = nullptr;
    ++entries;
}

void Animator::Enter(AnimationState& state, float startTime) {
    current = &state;
    time = startTime;
    // Events before the start are passed over, one exactly at it still fires: starting at 0.5 with
    // events at 0.2 and 0.5 gives index 1.
    nextEvent = std::ranges::lower_bound(state.events, time, {}, &AnimationState::TimedEvent::time) -
                state.events.begin();
    resting = false;
    poseTime = Time::Now();
    ++entries;
    state.Begin();
    if (IsActiveAndEnabled()) state.Apply(state.length > 0 ? time / state.length : 1);
}

bool Animator::TakeTransition(const AnimationState& from) {
    for (const AnimationState::Transition& way : from.transitions) {
        // A bool or integer keeps holding, so a way into the present state is skipped, or it would
        // restart each frame. A trigger may re-enter it, as it is used up.
        if (GetInteger(way.parameter) != way.value || (!way.isTrigger && IsIn(way.next))) continue;
        if (way.isTrigger) ResetTrigger(way.parameter);
        Enter(Named(way.next), 0);
        return true;
    }
    return false;
}

bool Animator::OffersTransition(const AnimationState& from) const {
    return std::ranges::any_of(from.transitions, [&](const AnimationState::Transition& way) {
        // Must stay the same test as in TakeTransition, or the animator could rest through a way
        // out.
        return GetInteger(way.parameter) == way.value && (way.isTrigger || !IsIn(way.next));
    });
}

// A loop with no events that nobody can see has nothing to do until it is seen again.
bool Animator::IsAtRest() const {
    // With states but none begun there is still work, as the next Animate enters the first.
    if (!current) return states.empty();
    if (OffersTransition(anyState) || OffersTransition(*current)) return false;
    return IsStill() || (IsPaced() && Time::Now() + TIME_TOLERANCE < RestsUntil());
}

// Whether it holds its pose until something outside changes it.
bool Animator::IsStill() const {
    const bool isUnseenLoop = current->loops && current->events.empty() && !object().IsSeen();
    return resting || speed <= 0 || isUnseenLoop;
}

bool Animator::IsPaced() const {
    return poseStep > 0 && current && current->loops && current->events.empty();
}

float Animator::RestsUntil() const {
    return current && IsPaced() && !IsStill() ? Time::NextPose(poseTime, poseStep) : Component::RestsUntil();
}

void Animator::Animate() {
    OnEnabled();
    if (!current) return;
    if (!TakeTransition(anyState)) TakeTransition(*current);
    float left = Time::Delta() * std::max(0.0f, speed);
    if (IsPaced()) {
        if (Time::Now() + TIME_TOLERANCE < RestsUntil()) return;
        // Covers the whole time since the last pose, because the frames between were skipped and
        // their deltas were not added.
        left = (Time::Now() - std::exchange(poseTime, Time::Now())) * std::max(0.0f, speed);
    }
    // Zero time left still goes round, so states of no length can follow one another within a
    // frame.
    for (int step = 0; step < MAX_STEPS_PER_FRAME && left >= 0 && current && !resting; ++step) {
        left = Advance(left);
    }
}

// Answers the time left over for the next lap or state, or -1 when the frame is used up.
float Animator::Advance(float seconds) {
    AnimationState& state = *current;
    const int entry = entries;
    time += seconds;
    // In a state of 0.3 s, a time of 0.32 gives the final pose and hands 0.02 s on. The tolerance
    // keeps rounding from delaying the end by a frame.
    const bool ended = time + TIME_TOLERANCE >= state.length;
    state.Apply(ended ? 1 : time / state.length);
    while (entry == entries && nextEvent < state.events.size() &&
           state.events[nextEvent].time <= time + TIME_TOLERANCE) {
        // The index moves on before the action runs, so an action that calls Play does not have
        // its new index overwritten.
        Guarded("an animation event", state.events[nextEvent++].action);
    }
    if (entry != entries || !ended) return -1;

    const float overrun = std::max(0.0f, time - state.length);
    if (!state.following.empty()) {
        Enter(Named(state.following), 0);
    } else if (state.loops) {
        time = 0;
        nextEvent = 0;
    } else {
        resting = true;
    }
    return overrun;
}
