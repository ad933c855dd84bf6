/*
 * Plays the tutorial as one routine: the intro, then each slide with its speech, and at the end
 * the play button. Pressing that button hides the tutorial, starts the outro and raises onEnded
 * without waiting for the clip. A stored key remembers that it has been started.
 */
#include "games/creative/storydice/DiceGameTutorialManager.h"

#include "framework/MainSoundManager.h"
#include "platform/Platform.h"

namespace {

constexpr const char* SHOWN_KEY = "DiceGameTutorialShown";

}  // namespace

bool DiceGameTutorialManager::WasShown() {
    // The key's presence is what counts, not its value.
    return Prefs().HasKey(SHOWN_KEY);
}

void DiceGameTutorialManager::OnCreated() {
    playButton->onClick.Add(this, &DiceGameTutorialManager::EndTutorial);
    playButton->object().SetActive(false);
    tutorialRenderer->object().SetActive(false);
}

void DiceGameTutorialManager::StartTutorial() {
    // Written at the start, so a tutorial left halfway counts as shown.
    Prefs().SetInt(SHOWN_KEY, 1);
    tutorialRenderer->object().SetActive(true);
    StartRoutine(ShowSlides());
}

Routine DiceGameTutorialManager::ShowSlides() {
    StartRoutine(Tween::PopIn(tutorialRenderer->object()));
    MainSoundManager::Get().PlaySpeech(tutorialIntroClip);
    co_await Seconds{slideDuration};
    for (const Slide& slide : tutorialSlides) {
        tutorialRenderer->picture = slide.picture;
        StartRoutine(Tween::Pulse(tutorialRenderer->object()));
        // With a slideDuration of 5, a clip of 3 seconds holds its slide for 5 and one of 8 for 8.
        co_await Seconds{std::max(slideDuration, MainSoundManager::Get().PlaySpeech(slide.clip))};
    }
    playButton->object().SetActive(true);
    co_await Tween::PopIn(playButton->object());
}

void DiceGameTutorialManager::EndTutorial() {
    tutorialRenderer->object().SetActive(false);
    playButton->object().SetActive(false);
    MainSoundManager::Get().PlaySpeech(tutorialOutroClip);
    onEnded.Raise();
}
