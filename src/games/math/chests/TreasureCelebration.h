#pragma once

#include <functional>

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/HitArea.h"

// A show that plays when the chest opens, shown by the game and ending with `finishedEvent`. Its
// scene's animations call DoConfetti, StartFuseAnimation and StartFireworks at the right moments; should
// an animation never get there, the show goes on by itself a little later, so the game always ends.
class TreasureCelebration : public Component {
public:
    // How long after the explosion the show waits for its animation to go on.
    static constexpr float ANIMATION_GRACE = 3;
    static constexpr float CONFETTI_TIME = 7;

    Event<> finishedEvent;
    Ref<Object> psHolder;  // The particle effects.
    Ref<Animator> explosionAnimator;

    // Public, so that the scene may set it off early; that cancels the timed one.
    void DoExplosion();
    virtual void DoConfetti();

    bool HasExploded() const { return hasExploded; }
    bool HasFinished() const { return hasFinished; }

protected:
    virtual Routine OnFinished();
    // What the explosion's animation is to set going, should it not do so itself.
    virtual void ContinueAfterExplosion() { DoConfetti(); }
    void ExplodeAfter(float seconds);
    void Finish();
    void StartFinishing();

    RoutineHandle pendingExplosion;
    RoutineHandle pendingContinuation;
    bool hasExploded = false;
    bool hasConfetti = false;
    bool isFinishing = false;
    bool hasFinished = false;
};

// A balloon that rises out of the chest and bursts 8 s later into confetti.
class TreasureBalloon final : public TreasureCelebration {
public:
    static constexpr float EXPLOSION_DELAY = 8;

    void DoConfetti() override;

private:
    void OnFirstFrame() override { ExplodeAfter(EXPLOSION_DELAY); }
};

// A bomb whose fuse the scene lights; it blows up 6 s later into confetti.
class TreasureBomb final : public TreasureCelebration {
public:
    static constexpr float EXPLOSION_DELAY = 6;  // From the fuse.
    static constexpr float LIGHTING_GRACE = 3;   // From being shown, for a fuse that no animation lights.

    Ref<Animator> fuseAnimator;
    Ref<HitArea> bombCollider;  // Takes a tap, which sets the bomb off early, once the fuse burns.

    void StartFuseAnimation();
    bool IsFuseLit() const { return isFuseLit; }

private:
    void OnFirstFrame() override;

    bool isFuseLit = false;
};

// A rocket that takes off 12 s after it is shown and fills the sky with fireworks for 8 s.
class TreasureRocket final : public TreasureCelebration {
public:
    static constexpr float EXPLOSION_DELAY = 12;
    static constexpr float BURST_INTERVAL = 1.5f;
    static constexpr float FIREWORKS_TIME = 8;

    Ref<Object> explosionLoc;
    // Adds one burst to the parent at a point of it, in the parent's space.
    std::function<Object&(Object& parent, Vec2 at)> fireworksTemplate;
    std::vector<Ref<Object>> locations;
    AudioClip audioClip;
    Ref<AudioSource> audioSource;

    void StartFireworks();
    void InstatianteExplosion();
    int BurstCount() const { return bursts; }

private:
    void OnFirstFrame() override { ExplodeAfter(EXPLOSION_DELAY); }
    void ContinueAfterExplosion() override { StartFireworks(); }
    Routine OnFinished() override;
    void Burst(const Object& at);

    RoutineHandle repeatingBursts;
    bool hasFireworks = false;
    int bursts = 0;
};
