#pragma once

#include "games/language/tracing/TracableLetterPart.h"

// A figure to trace. It makes its strokes current one after another, and after the last one speaks
// its clips and reports that it is complete.
class TracableLetter : public Component {
public:
    using Template = std::function<TracableLetter&(Object& parent)>;

    Event<> letterCompletedEvent;
    Event<> tracingCompletedEvent;
    Event<> audioFilesStartedEvent;

    std::vector<Ref<TracableLetterPart>> parts;
    std::vector<AudioClip> clips;
    float audioClipsDelay = 0;

    // The world height of the line that the letter stands on, if it has one.
    std::optional<float> GetBottomLineY() const;

protected:
    virtual void OnLetterFinished();
    Routine SpeakAndComplete();

private:
    void OnFirstFrame() override;
    void OnPartFinished(TracableLetterPart& part);
    Routine PlayAudioClips();
};
