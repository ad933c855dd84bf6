/*
 * Speaks and animates the letters as they are tapped, and counts the visited ones by a tag on
 * their objects. OnAssetsLoaded or Setup fills lists that run parallel by letter position.
 * OnLetterClick shows the picture panel, advances the clip index and starts PlayClipAndLetter,
 * after which CheckWinCondition decides on the cheer or the end. The panel's hiding and the cheer
 * overlap in time and both set canPlay; isCheering and pendingHide tell each whether the other is
 * still to open input.
 */
#include "games/language/lettersounds/AlphabetManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr float NAME_PAUSE = 0.3f;       // Between a letter's name and its clip.
constexpr float NO_CLIP_DELAY = 2.5f;    // For a letter with nothing more to say.
constexpr float NO_PICTURE_TIME = 2.5f;  // The least that a letter without a picture holds input closed.
// The panel stays until the letter has finished speaking, even when its picture came up quickly.
constexpr float SPEECH_MARGIN = 0.1f;
constexpr float PICTURE_SIZE = 75;
constexpr float LEAST_SQUARED_OFFSET = 1e-10f;
constexpr int FIRST_ANIMATION = 1, ANIMATIONS_END = 4;  // "clickAnim" takes 1, 2 or 3.

}  // namespace

AlphabetManager::LetterClips::LetterClips(AudioClip letterClip, const std::vector<AudioClip>& clips)
    : letterClip(std::move(letterClip)) {
    for (const AudioClip& clip : clips) this->clips.push_back({{}, clip});
}

std::vector<std::string> AlphabetManager::GetAssetLabels() const {
    return {"AlphabetVowelsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty), gameLevel};
}

// Fits the game to the pack: 8 sets for 6 letters make SESSION_COUNT 6, and the surplus sets are
// dropped. A pack without sets ends in a warning before any letter is touched.
void AlphabetManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    if (packedSets.empty())
        return Log::Warning("AlphabetManager: the pack holds no letters for {}", gameLevel);
    const LocaleGeneralSetHolder& holder = packedSets.front();
    SESSION_COUNT = std::min(static_cast<int>(holder.scriptableSets.size()), LetterCount());
    objects.assign(SESSION_COUNT, {});
    const std::string& font = gm->appSettings->currentLanguageSettings->font;
    for (int i = 0; i < SESSION_COUNT; ++i) {
        const GeneralSetObject& set = holder.scriptableSets[i];
        Object& letter = Letter(i);
        lettersAudioClips.push_back(set.Audio);
        SetClips(LetterClips(set.Audio, set.Audios), i);
        objects[i] = set.Sprite;
        Text& text = *letter.FindBelow<Text>();
        text.text = set.Text;
        if (!font.empty()) text.style.family = font;
        if (Dot(set.Position, set.Position) >= LEAST_SQUARED_OFFSET) letter.position = set.Position;
        letter.SetActive(true);
    }
    if (!holder.calltoactAudios.empty()) callToAction = holder.calltoactAudios.front();
    gameStartClip = holder.introAudio;
}

void AlphabetManager::Setup() {
    BaseSessionedGameManager::Setup();
    // Rounds down, so 7 letters bring the cheer at the third. It needs the final SESSION_COUNT, so
    // a pack has to be loaded before this.
    clickToClip = SESSION_COUNT / 2;
    for (int i = 0; i < LetterCount(); ++i) {
        Text& text = *Letter(i).FindBelow<Text>();
        trueColors.push_back(text.style.color);
        text.style.color = defaultColor;
    }
    if (!ShouldLoadAssets()) {
        for (std::size_t position = 0; position < builtInClips.size(); ++position) {
            lettersAudioClips.push_back(builtInClips[position].letterClip);
            SetClips(builtInClips[position], static_cast<int>(position));
        }
    }
    // One past the last letter, so the first tap matches none and counts as a change of letter;
    // the dummy animator then takes the reset meant for a previous letter.
    currentLetter = LetterCount();
    currentLetterAnimator = dummyAnimator;
    prevLetterAnimClipIndex = Random::Range(FIRST_ANIMATION, ANIMATIONS_END + 1);
}

// The letter number goes unused: a list's index is the order of the calls, so callers have to go
// through the letters from 0 up without a gap.
void AlphabetManager::SetClips(const LetterClips& clips, int /*letter*/) {
    std::vector<AudioClip>& list = audioClips.emplace_back();
    for (const Clips& clip : clips.clips) list.push_back(clip.clip);
}

void AlphabetManager::OnLetterClick(int letter) {
    if (!canPlay || sm->speechAudioSource->IsPlaying()) return;
    canPlay = false;
    // Has to come after canPlay is shut, because it opens input again when there is no panel, and
    // before the lines below change currentLetter and the clip index, which it reads as the
    // previous tap left them.
    ShowObjectContainer(letter);

    Object& item = Letter(letter);
    item.FindBelow<Text>()->style.color = trueColors.at(letter);
    item.tag = VISITED_TAG;
    if (letter == currentLetter) {
        StaticFuncs::TriggerAnimation(*currentLetterAnimator);
    } else {
        ResetCurrentItemState();
        currentLetter = letter;
        currentLetterAnimator = item.Child(0).Get<Animator>();
        currentLetterAnimator->SetBool("isActive", true);
        currentLetterNextClipIndex = 0;
    }
    const int animation =
        StaticFuncs::GetRandomExcept(FIRST_ANIMATION, ANIMATIONS_END, prevLetterAnimClipIndex);
    if (gm->appSettings->appLocale == AppLocale::Hindi) SetLetterSortingGroup(letter);
    currentLetterAnimator->SetInteger("clickAnim", animation);
    prevLetterAnimClipIndex = animation;

    const int clipCount = static_cast<int>(audioClips.at(currentLetter).size());
    // A new letter starts from 0 and steps on before it speaks, so three clips come in the order
    // 1, 2, 0, 1. Without clips the index never meets the count of 0, and PlayClipAndLetter finds
    // it past the end.
    if (++currentLetterNextClipIndex == clipCount) currentLetterNextClipIndex = 0;
    StartRoutine(PlayClipAndLetter());
    if (letter < static_cast<int>(letterNames.size()))
        FirebaseEventLogger::LogButtonPress("letter_" + letterNames[letter]);
}

void AlphabetManager::OnButtonDown(Animator& buttonAnimator) {
    StaticFuncs::AnimatorSetBoolIsDown(buttonAnimator, true);
}

void AlphabetManager::OnButtonUp(Animator& buttonAnimator) {
    StaticFuncs::AnimatorSetBoolIsDown(buttonAnimator, false);
}

// What the tap being taken will say: the letter's name, the pause and the clip that comes next.
float AlphabetManager::SpeechTimeOfTap() const {
    const std::vector<AudioClip>& clips = audioClips.at(currentLetter);
    const float name = isEst ? 0 : sm->GetSpeechPlayTime(lettersAudioClips.at(currentLetter)) + NAME_PAUSE;
    const float clip = clips.empty() ? 0 : sm->GetSpeechPlayTime(clips.at(currentLetterNextClipIndex));
    return name + clip + SPEECH_MARGIN;
}

void AlphabetManager::ShowObjectContainer(int letter) {
    if (!objectContainer) {
        canPlay = true;
        return;
    }
    float delay = 0;
    if (!objects.at(letter)) {
        delay = std::max(objectEmerge->StateLength(), NO_PICTURE_TIME);
    } else {
        objectSprite->picture = objects[letter];
        StaticFuncs::RescaleSpriteRenderer(*objectSprite, PICTURE_SIZE, PICTURE_SIZE, false, false, false);
        ActivateObject(objectContainer);
        objectEmerge->Reset();
        delay = objectEmerge->StateLength();
    }
    // The hide step comes after the clips of this tap, which OnLetterClick chooses right after this.
    const int previous = std::exchange(currentLetter, letter);
    const int previousClip = currentLetterNextClipIndex;
    const int clipCount = static_cast<int>(audioClips.at(letter).size());
    // Works out the index that OnLetterClick is about to reach: with 3 clips a repeated tap goes
    // from 2 to 3 % 3 = 0, and a new letter gets 1 % 3 = 1. The two calculations have to change
    // together.
    currentLetterNextClipIndex = clipCount == 0 ? 0 : (letter == previous ? previousClip + 1 : 1) % clipCount;
    // A name of 0.6 s, the pause of 0.3, a clip of 1.2 and the margin of 0.1 make 2.2 s. The
    // margin lets CheckWinCondition run before the panel hides, so that isCheering is already set
    // when the hide step decides about input.
    delay = std::max(delay, SpeechTimeOfTap());
    // Put back, because OnLetterClick still has to compare the tap with the letter before.
    currentLetter = previous;
    currentLetterNextClipIndex = previousClip;
    pendingHide = StartRoutine(HideObjectContainer(delay));
}

Routine AlphabetManager::HideObjectContainer(float delay) {
    co_await Seconds{delay};
    DeactivateObject(objectContainer);
    // During a cheer input stays shut here, and the cheer's end opens it.
    canPlay = !isCheering;
    if (VisitedCount() == SESSION_COUNT) {
        DeactivateObject(gameContainer);
        canPlay = false;
        EndTheGame();
    }
}

// Relies on OnLetterClick having set currentLetter and the clip index before the start. With a
// clip, the check runs once it is over and takes its length as a further wait before the cheer or
// the end; without one, the check runs at once with NO_CLIP_DELAY.
Routine AlphabetManager::PlayClipAndLetter() {
    if (!isEst) co_await Seconds{sm->PlaySpeech(lettersAudioClips.at(currentLetter)) + NAME_PAUSE};
    const std::vector<AudioClip>& clips = audioClips.at(currentLetter);
    if (currentLetterNextClipIndex >= static_cast<int>(clips.size()))
        co_return CheckWinCondition(NO_CLIP_DELAY);
    const float length = sm->PlaySpeech(clips[currentLetterNextClipIndex]);
    co_await Seconds{length};
    CheckWinCondition(length);
}

void AlphabetManager::CheckWinCondition(float delayTime) {
    const int visited = VisitedCount();
    if (visited == SESSION_COUNT) canPlay = false;
    // Input stays closed until the cheer is over, so that no letter's clip cuts it off.
    if (visited == clickToClip) {
        canPlay = false;
        isCheering = true;
        StartRoutine(PlayAudioClipWithDelay(delayTime));
        // The letter just tapped is tagged, so the count is at least 1 and 0 cannot match.
        // Otherwise a repeated tap on a visited letter would bring the cheer again.
        clickToClip = 0;
    }
    // The exchange lets the round be reported and its end scheduled once, even if the full count
    // is seen again.
    if (visited == SESSION_COUNT && isEst && !std::exchange(isEnding, true)) {
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        DoEventWithDelay([this] { EndTheGame(); }, delayTime);
    }
}

// Without cheering clips Kuvo keeps quiet, and input opens when it would have.
Routine AlphabetManager::PlayAudioClipWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    float cheer = 0;
    if (!cheeringClips.empty()) {
        const AudioClip& clip = Random::Pick(cheeringClips);
        PlayAudioClipWithKuvo(clip);
        cheer = sm->GetSpeechPlayTime(clip);
    }
    co_await Seconds{cheer};
    isCheering = false;
    // The hide step opens input when it comes; once the panel is gone, the cheer's end must.
    if (!pendingHide.IsRunning() && !isGameEnded && !isEnding && VisitedCount() < SESSION_COUNT)
        canPlay = true;
}

void AlphabetManager::ResetCurrentItemState() {
    currentLetterAnimator->SetBool("isActive", false);
}

void AlphabetManager::SetLetterSortingGroup(int letter) {
    for (int i = 0; i < SESSION_COUNT && i < LetterCount(); ++i) Letter(i).order = 0;
    Letter(letter).order = 1;
}

// The panel's hide step and the delayed end can both arrive here, and isGameEnded keeps the second
// from ending the game again.
void AlphabetManager::EndTheGame() {
    if (!isGameEnded) EndGame();
}

// Counts tagged objects, so tapping a letter again adds nothing. No object other than the letters
// may carry this tag, or the count would run ahead.
int AlphabetManager::VisitedCount() const {
    return static_cast<int>(Scenes().AllWithTag(VISITED_TAG).size());
}
