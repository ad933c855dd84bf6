#pragma once

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"

// The picture games' own music, and the button that switches it.
class StudioMusic final : public Component {
public:
    static StudioMusic& Build(Object& parent);

    // Takes over from the app's soundtrack. It starts silent when music is off in the settings.
    void Begin();
    void SwitchMusic();

private:
    void ShowState();

    Ref<AudioSource> source;
    Ref<Sprite> icon;
};
