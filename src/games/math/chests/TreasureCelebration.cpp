/*
 * Runs the chest's closing shows as a chain of one-shot steps: a countdown leads to the explosion,
 * the explosion to confetti or fireworks, and those to a closing wait that ends in finishedEvent.
 * A step can be reached both from the scene and from a fallback timer, so the steps swap a flag
 * with std::exchange and do nothing the second time. The rocket puts its own steps in place of the
 * confetti and the closing wait.
 */
#include "games/math/chests/TreasureCelebration.h"

void TreasureCelebration::ExplodeAfter(float seconds) {
    pendingExplosion.Stop();
    pendingExplosion = After(seconds, [this] { DoExplosion(); });
}

void TreasureCelebration::DoExplosion() {
    pendingExplosion.Stop();
    if (std::exchange(hasExploded, true)) return;
    if (explosionAnimator) explosionAnimator->SetTrigger("DoExplosion");
    // Kept in a handle so that StartFinishing can cancel it when the animation has already gone on
    // by itself.
    pendingContinuation = After(ANIMATION_GRACE, [this] { ContinueAfterExplosion(); });
}

void TreasureCelebration::DoConfetti() {
    if (std::exchange(hasConfetti, true)) return;
    if (psHolder) psHolder->SetActive(true);
    StartFinishing();
}

void TreasureCelebration::StartFinishing() {
    pendingContinuation.Stop();
    if (std::exchange(isFinishing, true)) return;
    StartRoutine(OnFinished());
}

Routine TreasureCelebration::OnFinished() {
    co_await Seconds{CONFETTI_TIME};
    Finish();
}

void TreasureCelebration::Finish() {
    if (std::exchange(hasFinished, true)) return;
    finishedEvent.Raise();
}

void TreasureBalloon::DoConfetti() {
    // The flag is read before the base sets it, so a repeated call cannot move particles that are
    // already playing.
    if (psHolder && !hasConfetti) psHolder->SetWorldPosition(object().WorldPosition());
    TreasureCelebration::DoConfetti();
}

void TreasureBomb::OnFirstFrame() {
    if (bombCollider) bombCollider->SetEnabled(false);
    // With no help from the scene the bomb finishes after 3 + 6 + 3 + 7 = 19 s.
    After(LIGHTING_GRACE, [this] { StartFuseAnimation(); });
}

void TreasureBomb::StartFuseAnimation() {
    if (std::exchange(isFuseLit, true)) return;
    if (bombCollider) bombCollider->SetEnabled(true);
    if (fuseAnimator) fuseAnimator->SetEnabled(true);
    ExplodeAfter(EXPLOSION_DELAY);
}

void TreasureRocket::StartFireworks() {
    if (std::exchange(hasFireworks, true)) return;
    if (audioSource) {
        audioSource->Stop();
        audioSource->clip = audioClip;
        audioSource->Play();
    }
    if (explosionLoc) Burst(*explosionLoc);
    // Repeats fall at 1.5, 3, 4.5, 6 and 7.5 s, until OnFinished stops them at 8 s.
    repeatingBursts = Every(BURST_INTERVAL, BURST_INTERVAL, [this] { InstatianteExplosion(); });
    StartFinishing();
}

void TreasureRocket::InstatianteExplosion() {
    if (locations.empty()) return;
    const Ref<Object>& at = locations[Random::Range(0, static_cast<int>(locations.size()))];
    if (at) Burst(*at);
}

void TreasureRocket::Burst(const Object& at) {
    if (!fireworksTemplate || !at.Parent()) return;
    fireworksTemplate(*at.Parent(), at.position);
    ++bursts;
}

Routine TreasureRocket::OnFinished() {
    co_await Seconds{FIREWORKS_TIME};
    repeatingBursts.Stop();
    pendingExplosion.Stop();
    if (audioSource) audioSource->Stop();
    Finish();
}
