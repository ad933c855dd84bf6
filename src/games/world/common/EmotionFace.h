#pragma once

#include "engine/Game.h"
#include "framework/MainSoundManager.h"

class EmotionFace;

// Its listeners receive the face that raised it.
using EmotionFaceEvent = Event<EmotionFace&>;

// A tappable face that shows one feeling. The first tap on a face with a clip plays its fade-in, speaks
// the clip and then raises onClickEvent; a later tap only speaks it again. A face without a clip raises
// the event at once, for a game that answers the tap itself.
//
// One lock, isInputLocked, is shared by every face: while any face speaks, no face takes a tap. It is
// set when the class is first used, so faces start locked until their game opens them.
class EmotionFace final : public Component {
public:
    enum class Emotion { ANGER = 0, DISGUST = 1, FEAR = 2, JOY = 3, SADNESS = 4, SURPRISE = 5 };

    static inline bool isInputLocked = true;

    std::string emotionName;
    std::string clipName;  // The code of the spoken name in a content pack.
    AudioClip clip;
    Emotion emotion = Emotion::JOY;
    Ref<Animator> glowAnimator;

    EmotionFaceEvent onClickEvent;
    bool isClicked = false;

    void Init(Ref<MainSoundManager> soundManager);
    void OnClick();
    void DoEmotionFadeOut();
    void DoEmotionFadeOutTwice();

private:
    Routine InvokeEventWithDelay(float delay);
    Routine UnlockInputWithDelay(float delay);

    Ref<Animator> animator;
    Ref<MainSoundManager> sm;
};
