#pragma once

#include "framework/MainSoundManager.h"

// The sound service's effects, as listeners for a button's events.
class ClickableButtonSound final : public Component {
public:
    void PlayBubblePop() { MainSoundManager::Get().BubblePopSound(); }
    void PlayButtonClick() { MainSoundManager::Get().BtnClickSound(); }
    void PlayAudioClip(const AudioClip& clip) { MainSoundManager::Get().PlaySoundEffect(clip); }
};
