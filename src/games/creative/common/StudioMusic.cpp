/*
 * Plays a looping track for the picture games and lets a button pause and resume it. Build only
 * connects the parts; Begin then pauses the nature sound and takes over its volume. ShowState
 * reads the source itself, so it must follow each change.
 */
#include "games/creative/common/StudioMusic.h"

#include "framework/MainSoundManager.h"
#include "games/creative/common/Studio.h"

StudioMusic& StudioMusic::Build(Object& parent) {
    Button& button = Studio::SideButton(parent, "Music", Picture("ui/music"), 1, 3, Palette::MASCOT);
    auto& music = button.object().Add<StudioMusic>();
    music.source = button.object().Add<AudioSource>(Sound("studio/music"));
    music.source->loop = true;
    music.icon = button.object().FindBelow<Sprite>();
    button.onClick.Add(&music, &StudioMusic::SwitchMusic);
    return music;
}

void StudioMusic::Begin() {
    MainSoundManager& sm = MainSoundManager::Get();
    sm.natureSoundSource->Pause();
    source->volume = sm.natureSoundSource->volume;
    if (sm.isMusicEnabled) source->Play();
    ShowState();
}

void StudioMusic::SwitchMusic() {
    if (source->IsPlaying()) {
        source->Pause();
    } else if (source->Position() > 0) {
        // A position above zero means that the track was paused midway; at zero it has yet to
        // start, as when Begin left it silent.
        source->UnPause();
    } else {
        source->Play();
    }
    ShowState();
}

void StudioMusic::ShowState() {
    icon->picture = source->IsPlaying() ? Picture("ui/music") : Picture("studio/music_off");
}
