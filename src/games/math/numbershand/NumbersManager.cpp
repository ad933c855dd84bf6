/*
 * Turns taps on the number buttons, the hand and Kuvo into speech and animation, and counts
 * different numbers until the game ends. An accepted number tap tags its child of numberContainer,
 * picks a clip and hands the time returned by PlaySpeech to CheckWinCondition, which schedules the
 * cheer or the end. Those tags are the record of what has been tapped. Running speech holds back
 * new taps, and canPlay closes the numbers and Kuvo as well.
 */
#include "games/math/numbershand/NumbersManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "games/math/common/SchoolDigits.h"
#include "localization/LocaleHelper.h"

void NumbersManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    // A pack's game ends with its call to action.
    gameEndClip = callToAction;
}

void NumbersManager::Setup() {
    // The Punjabi pack has neither cheers nor an end of its own.
    if (LocaleHelper::GetCurrentAppLocaleLanguage(*gm->appSettings) == AppLocaleLanguage::Punjabi) {
        cheeringClips.clear();
        gameEndClips.clear();
        gameEndClip = {};
    }
    BaseSessionedGameManager::Setup();

    const AppLocaleLanguageSettings& language = *gm->appSettings->currentLanguageSettings;
    const std::vector<std::string> digits = SchoolDigits();
    // Button entries count from From, but digits is indexed by the number itself: with From at 1,
    // number 3 uses buttonTexts[2] and digits[3]. A number beyond the end of digits keeps the text
    // its button already has.
    for (int number = NumbersRange.From; number < NumbersRange.To; ++number) {
        Text& text = *buttonTexts.at(number - NumbersRange.From);
        if (!language.font.empty()) text.style.family = language.font;
        if (std::ssize(digits) > number) text.text = digits[number];
    }
    clickToClip = SESSION_COUNT / 2;
    // The last button counts as already pressed, so with five buttons a first tap on button 5
    // takes the same-number path; the clip index is still 0, so the number is spoken.
    currentlyPressedBtn = hand->currentNumber = ButtonCount();
    if (staticHand) staticHand->currentNumber = staticHand->nextNumber = staticHandValue;
    if (gameEndClips.size() > 1) SetGameEndClip();
}

bool NumbersManager::IsSpeaking() const {
    return sm->speechAudioSource->IsPlaying();
}

// Tapping a number again sets the same tag, so it counts once however often it is tapped.
int NumbersManager::TappedNumbersCount() const {
    return static_cast<int>(std::ranges::count_if(numberContainer->Children(), [](const Object* number) {
        return number->IsActive() && number->tag == ITEM_TAG;
    }));
}

void NumbersManager::OnNumberButtonDown(int number) {
    // A click during speech is refused, so the button then only shows itself held down until
    // OnNumberButtonUp.
    if (IsSpeaking()) {
        buttons.at(number - 1)->SetBool("isDown", true);
    } else {
        numberContainer->Children().at(number - 1)->Get<Animator>().Play("Button_Click");
    }
}

void NumbersManager::OnNumberButtonUp(int number) {
    buttons.at(number - 1)->SetBool("isDown", false);
}

void NumbersManager::OnNumberButtonClick(int number) {
    if (IsSpeaking() || !canPlay) return;
    numberContainer->Children().at(number - 1)->tag = ITEM_TAG;
    buttonPictures.at(number - 1)->color = defaultMaterial;
    if (staticHand) {
        // currentlyPressedBtn still holds the previous button here; it changes further down.
        staticHandAnimator->SetTrigger(currentlyPressedBtn == ButtonCount() ? "numberWasChanged"
                                                                            : "sameNumberClicked");
        staticHand->SetNextButton(staticHandValue);
    }

    AudioClip clip;
    if (number == currentlyPressedBtn) {
        handAnimator->SetTrigger("sameNumberClicked");
        // Repeated taps alternate two clips: after another number, tapping 3 three times speaks
        // the clip of 3, the hand clip, then the clip of 3 again.
        const bool speaksHand = currentBtnNextClipIndex >= 1;
        clip = speaksHand ? numberAndHandClips.back() : numberAndHandClips.at(number - 1);
        currentBtnNextClipIndex = speaksHand ? 0 : 1;
    } else {
        handAnimator->SetTrigger("numberWasChanged");
        hand->SetNextButton(number);
        if (currentlyPressedBtn >= 1 && currentlyPressedBtn <= ButtonCount())
            buttons[currentlyPressedBtn - 1]->SetBool("isActive", false);
        buttons.at(number - 1)->SetBool("isActive", true);
        currentlyPressedBtn = number;
        clip = numberAndHandClips.at(number - 1);
        currentBtnNextClipIndex = 1;
    }
    CheckWinCondition(sm->PlaySpeech(clip));
    FirebaseEventLogger::LogButtonPress(fmt::format("number_{}", number));
}

// Five different numbers end the game, once: taps that come while it ends count for nothing.
void NumbersManager::CheckWinCondition(float delayTime) {
    const int tapped = TappedNumbersCount();
    if (tapped == SESSION_COUNT) canPlay = false;
    if (tapped == clickToClip) {
        canPlay = true;
        StartRoutine(PlayAudioClipWithDelay(delayTime));
        // Cleared so that a repeat tap, which leaves the count unchanged, does not bring a second
        // cheer.
        clickToClip = 0;
    }
    // The count is tested first, so isEnding stays false below five; after that the exchange lets
    // this block run a single time.
    if (tapped >= NUMBERS_TO_END && !std::exchange(isEnding, true)) {
        canPlay = false;
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        DoEventWithDelay([this] { EndGame(); }, delayTime);
    }
    // The cheer branch may have set canPlay to true, so the pending end has the last word.
    if (isEnding) canPlay = false;
}

// The cheer keeps its place in time even when there is none to speak.
Routine NumbersManager::PlayAudioClipWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    if (!cheeringClips.empty()) PlayAudioClipWithKuvo(Random::Pick(cheeringClips));
}

void NumbersManager::OnHandClick(Ref<Animator> animator) {
    if (IsSpeaking()) return;
    sm->PlaySpeech(myFingersClip);
    // The next tap on the current number will speak the hand clip rather than the number.
    currentBtnNextClipIndex = 1;
    animator->SetTrigger("napudClicked");
    FirebaseEventLogger::LogButtonPress("hand");
}

void NumbersManager::OnKuvoClick() {
    if (IsSpeaking() || !canPlay || kuvoClips.empty()) return;
    sm->PlaySpeech(kuvoClips.at(currentKuvoClipIndex));
    currentKuvoClipIndex = (currentKuvoClipIndex + 1) % static_cast<int>(kuvoClips.size());
    kuvoAnimator->SetTrigger("kuvoClicked");
    FirebaseEventLogger::LogButtonPress("kuvo");
}

// Kuvo's mouth opens and closes while speech plays, and rests a little before the clip ends.
void NumbersManager::UpdateGame() {
    const AudioSource& speech = *sm->speechAudioSource;
    if (!speech.IsPlaying()) {
        kuvoIdleSpriteEnabled = true;
        // Refilled during silence, so the first flip comes a full interval after speech begins.
        timeTilNextMouthMove = MOUTH_MOVE_INTERVAL;
        return;
    }
    timeTilNextMouthMove -= Time::Delta();
    if (timeTilNextMouthMove < 0 &&
        sm->GetSpeechPlayTime(speech.clip) - speech.Position() > mouthAnimClipEndingOffset) {
        kuvoIdleSpriteEnabled = !kuvoIdleSpriteEnabled;
        timeTilNextMouthMove = MOUTH_MOVE_INTERVAL;
    }
}
