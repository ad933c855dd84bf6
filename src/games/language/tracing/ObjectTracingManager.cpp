/*
 * Runs the picture-tracing game. Setup fills the deck and sets the failure sound before the base
 * set-up, and each new session picks a closing clip and replaces the old picture with a newly
 * dealt one.
 */
#include "games/language/tracing/ObjectTracingManager.h"

void ObjectTracingManager::Setup() {
    objects->Reset();
    if (traceFailedClip) incorrectSound = traceFailedClip;
    if (isDevMode) SESSION_COUNT = static_cast<int>(objects->letterTemplates.size());
    TracingManager::Setup();
}

void ObjectTracingManager::StartNewSession() {
    PickSessionEndClip();
    TracingManager::StartNewSession();
    InitRandomObject();
}

void ObjectTracingManager::InitRandomObject() {
    if (currentObject) currentObject->Destroy();
    TracableLetter& figure = SpawnFigure(*objects, *gameContainer, {0, 0});
    currentObject = figure.object();
    // With hideEndSessionStars set, the figure's own events bring the sound at the last stroke and
    // the stars when colour comes.
    if (!hideEndSessionStars) return;
    figure.tracingCompletedEvent.Add(this, &ObjectTracingManager::PlayCorrectSound);
    figure.audioFilesStartedEvent.Add(this, &ObjectTracingManager::ShowStars);
}
