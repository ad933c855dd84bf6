/*
 * Ends a traced picture in steps: the lines vanish, a grey picture stands for 0.5 seconds, the
 * colour animation gets 1 second, and then the coloured picture is set and the clips are spoken.
 */
#include "games/language/tracing/TracableObject.h"

namespace {

constexpr float BLACK_AND_WHITE_TIME = 0.5f;
constexpr float TO_COLOR_TIME = 1;

}  // namespace

Routine TracableObject::ShowFinishedImage() {
    for (const Ref<TracableLetterPart>& part : parts) part->HideTraceLine();
    objectImage->object().alpha = 1;
    objectImage->object().grey = true;
    tracingCompletedEvent.Raise();
    co_await Seconds{BLACK_AND_WHITE_TIME};
    object().Get<Animator>().SetTrigger("ToColor");
    co_await Seconds{TO_COLOR_TIME};
    audioFilesStartedEvent.Raise();
    finalImage->picture = coloredObjectSprite;
    co_await SpeakAndComplete();
}
