#pragma once

#include <deque>
#include <map>

#include "engine/anim/AnimationState.h"

// A small state machine over tweened properties. It begins in the first state added, and goes back
// to it, with its parameters cleared, when its object is hidden. A state that has run its length,
// like a disabled animator, lets go of what it moves.
//
//   animator.AddState("hidden").To(Prop::Alpha(panel), 0).OnTrigger("trigger", "shown");
//   animator.AddState("shown", 0.3f).To(Prop::Alpha(panel), 1).OnTrigger("trigger", "hidden");
class Animator final : public Component {
public:
    float speed = 1;
    // Seconds between the poses that a looping state with no events takes, such as a cloud's drift by a
    // pixel; 0 takes one every frame. The frames between poses rest.
    float poseStep = 0;

    AnimationState& AddState(std::string name, float seconds = 0);
    // Ways out added here lead from every state.
    AnimationState& AnyState() { return anyState; }

    // A trigger stays set until a transition takes it.
    void SetTrigger(const std::string& name) { parameters[name] = 1; }
    void ResetTrigger(const std::string& name) { parameters[name] = 0; }
    void SetBool(const std::string& name, bool value) { parameters[name] = value ? 1 : 0; }
    void SetInteger(const std::string& name, int value) { parameters[name] = value; }
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    int GetInteger(const std::string& name) const;

    // Starts a state at once, that share of the way through it.
    void Play(std::string_view name, float progress = 0);
    // Back to the first state, with the parameters cleared.
    void Reset();

    bool IsIn(std::string_view name) const { return current && current->name == name; }
    float StateLength() const { return current ? current->length : 0; }
    float StateLength(std::string_view name) { return Named(name).length; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;
    bool IsAtRest() const override;
    float RestsUntil() const override;
    bool IsPaced() const;
    bool IsStill() const;
    bool OffersTransition(const AnimationState& from) const;

    AnimationState& Named(std::string_view name);
    void Enter(AnimationState& state, float startTime);
    bool TakeTransition(const AnimationState& from);
    float Advance(float seconds);

    std::deque<AnimationState> states;
    AnimationState anyState{"", 0};
    std::map<std::string, int> parameters;
    AnimationState* current = nullptr;
    float time = 0;
    float poseTime = 0;  // The game time of the last pose of a paced state.
    std::size_t nextEvent = 0;
    int entries = 0;  // Counts state changes, to notice one made by an event.
    bool resting = false;
};
