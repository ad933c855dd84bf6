#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/input/Handlers.h"

// Plays a sound when its object's collider is pressed, but never over the one it is still playing.
class PlayAudioClipOnClick final : public Component, public TouchHandler {
public:
    AudioClip clip;
    std::vector<AudioClip> additionalClips;  // If there are any, one of these plays in its place.

    // Either may be empty.
    void Init(std::function<void()> onStart, std::function<void()> onEnd);
    void OnClick();
    void OnPress(const PointerEvent&) override { OnClick(); }

private:
    std::function<void()> audioClipStartCallback;
    std::function<void()> audioClipEndCallback;
    RoutineHandle playing;
};
