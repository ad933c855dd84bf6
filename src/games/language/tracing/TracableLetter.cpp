/*
 * Leads the child through a figure's strokes. The first part is reset on the first frame, each
 * finished part resets the one after it, and the last one starts the ending, which raises
 * tracingCompletedEvent, waits, speaks and raises letterCompletedEvent.
 */
#include "games/language/tracing/TracableLetter.h"

#include "framework/MainSoundManager.h"

void TracableLetter::OnFirstFrame() {
    for (const Ref<TracableLetterPart>& part : parts)
        part->finishedEvent.Add(this, &TracableLetter::OnPartFinished);
    parts.at(0)->Reset();
}

std::optional<float> TracableLetter::GetBottomLineY() const {
    const Object* marker = object().FindChild("BottomLine");
    return marker ? std::optional(marker->WorldPosition().y) : std::nullopt;
}

void TracableLetter::OnPartFinished(TracableLetterPart& part) {
    const auto following = std::ranges::find(parts, Ref(part)) + 1;
    if (following == parts.end()) return OnLetterFinished();
    (*following)->Reset();
}

void TracableLetter::OnLetterFinished() {
    StartRoutine(PlayAudioClips());
}

Routine TracableLetter::PlayAudioClips() {
    tracingCompletedEvent.Raise();
    co_await Seconds{audioClipsDelay};
    co_await SpeakAndComplete();
}

Routine TracableLetter::SpeakAndComplete() {
    // PlaySpeech gives the seconds to wait, so the clips follow one another; with no clips the
    // figure completes at once.
    for (const AudioClip& clip : clips) co_await Seconds{MainSoundManager::Get().PlaySpeech(clip)};
    letterCompletedEvent.Raise();
}
