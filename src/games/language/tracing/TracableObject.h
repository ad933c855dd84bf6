#pragma once

#include "games/language/tracing/TracableLetter.h"

// A picture to trace. Once its outline is done it shows in black and white, and then in colour.
class TracableObject final : public TracableLetter {
public:
    Ref<Sprite> objectImage;
    Ref<Sprite> finalImage;
    Picture coloredObjectSprite;

private:
    void OnLetterFinished() override { StartRoutine(ShowFinishedImage()); }
    Routine ShowFinishedImage();
};
