/*
 * Runs the rounds of the grammar walk as a chain of timed routines. OnFirstFrame starts the
 * delayed StartGame and the first walk side by side, and StopWalkingAndRevealWordSet brings them
 * together again. There the sentence and the answers are read out before canPlay opens input. A
 * right tap leads through PlayCorrectAnswerAudioSequence to EndSession, while a wrong one reopens
 * input after a pause. SetupWordSet has to fill the answers before a reveal shows them.
 */
#include "games/language/grammar/GrammarGameManager.h"

#include <numeric>

#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/mascot/KuvoWalkAnimation.h"
#include "framework/mascot/Mascot.h"
#include "framework/utils/StaticFuncs.h"

namespace {

constexpr float START_DELAY = 2.5f;
constexpr float PAUSE_AFTER_SPEECH = 0.25f;
constexpr float PAUSE_AFTER_ANSWER = 0.5f;
constexpr float PAUSE_BEFORE_REVEAL = 1;
constexpr float PAUSE_BEFORE_PRAISE = 0.5f;
// Has to outlast the 0.55 s "IncorrectAnswer" state that GrammarScene.cpp gives the answers, so
// that a new tap does not fall into the middle of it.
constexpr float RETRY_DELAY = 0.67f;
constexpr float ANSWER_FADE_TIME = 0.4f;  // The length of the answers' "FadeOut".

// A clip that this language lacks takes no time, and says nothing of it.
float LengthOf(const AudioClip& clip) {
    return clip.Exists() ? clip.Length() : 0;
}

}  // namespace

void GrammarGameManager::OnFirstFrame() {
    Setup();
    sm->natureSoundSource->Pause();
    if (bgMusicSource && sm->isMusicEnabled) bgMusicSource->Play();
    chosenWordSetIndices = SelectWordSets();
    DeactivateObject(thinkBubbleHolder);
    ActivateObject(gameContainer);
    ActivateObject(kuvoWalkAnimation->object());
    // With the default walk of 5 s, StartGame gets 2.5 s before the walk ends; if round 1 begins
    // later than that, the reveal waits.
    StartRoutine(StartGameWithDelay(START_DELAY));
    StartWalkingAndScrolling();
    ListenToReplay();
}

// Returns positions in wordSets. Cutting a shuffled list of all positions keeps them distinct, so
// no entry comes twice in a game: of 12 entries with a SESSION_COUNT of 5, five remain; of 3, all
// three.
std::vector<int> GrammarGameManager::SelectWordSets() const {
    std::vector<int> positions(wordSets.size());
    std::iota(positions.begin(), positions.end(), 0);
    StaticFuncs::Shuffle(positions);
    positions.resize(std::min<std::size_t>(positions.size(), SESSION_COUNT));
    return positions;
}

Routine GrammarGameManager::StartGameWithDelay(float delay) {
    co_await Seconds{delay};
    StartGame();
}

void GrammarGameManager::StartWalkingAndScrolling() {
    DeactivateObject(thinkBubbleHolder);
    DeactivateObject(itemContainer);
    backgroundScroller->StartScrolling();
    kuvoWalkAnimation->StartWalking(walkingTime);
    FadeMusic(walkingVolume);
    StartRoutine(StopWalkingAndRevealWordSet());
}

Routine GrammarGameManager::StopWalkingAndRevealWordSet() {
    co_await Seconds{walkingTime};
    StartRoutine(backgroundScroller->StopScrolling(0));
    FadeMusic(idleVolume);
    if (sessionCounter == 0) {
        if (roundStartClip.Exists()) sm->PlaySpeech(roundStartClip);
        co_await Seconds{LengthOf(roundStartClip) + PAUSE_AFTER_SPEECH};
    } else {
        co_await Seconds{PAUSE_BEFORE_REVEAL};
    }
    // A greeting longer than the walk and the clip after it would show the answers before round 1 set
    // them, so the reveal waits for it.
    while (sessionCounter == 0) co_await NextFrame{};

    sm->PlaySpeech(kuvoIsGoingClip);
    ActivateObject(thinkBubbleHolder);
    ActivateObject(itemContainer);
    // Input stays shut until the last answer has been read: for a 2 s sentence and three answers
    // of 1 s, that is 2.25 + 3 * 1.5 = 6.75 s.
    canPlay = false;
    co_await Seconds{LengthOf(kuvoIsGoingClip) + PAUSE_AFTER_SPEECH};
    co_await ReadAnswers();
    canPlay = true;
    SetReplayAudioButton(kuvoIsGoingClip);
}

// Each answer in turn: it shows, if it was hidden, and is read out.
Routine GrammarGameManager::ReadAnswers() {
    for (std::size_t k = 0; k < answerObjects.size(); ++k) {
        ActivateObject(answerObjects[k]);
        answerAudioSources[k]->Play();
        co_await Seconds{LengthOf(answerAudioSources[k]->clip) + PAUSE_AFTER_ANSWER};
    }
}

// The replay button says the sentence again, when it is quiet as it is pressed; the answers follow it,
// as at the reveal.
void GrammarGameManager::ListenToReplay() {
    if (auto* button = gm->soundReplayButton->Find<Button>()) {
        button->onDown.Add(this, [this] { replayFindsQuiet = !sm->speechAudioSource->IsPlaying(); });
        button->onClick.Add(this, &GrammarGameManager::OnQuestionReplayed);
    }
}

// Reads the answers again only if the press found silence and speech is playing now, so that a
// press in the middle of a sentence does not start a reading.
void GrammarGameManager::OnQuestionReplayed() {
    if (canPlay && std::exchange(replayFindsQuiet, false) && sm->speechAudioSource->IsPlaying())
        StartRoutine(ReadQuestionAgain());
}

Routine GrammarGameManager::ReadQuestionAgain() {
    canPlay = false;
    co_await Seconds{sm->GetSpeechPlayTime(kuvoIsGoingClip) + PAUSE_AFTER_SPEECH};
    co_await ReadAnswers();
    canPlay = true;
}

void GrammarGameManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    for (const Ref<Object>& answer : answerObjects) answer->Get<Animator>().ResetTrigger("FadeOut");
    SetupWordSet();
    // Round 1 has its walk from OnFirstFrame; a second one here would run the reveal twice.
    if (sessionCounter > 1) StartWalkingAndScrolling();
}

// Works on a copy, so wordSets keeps its own order and index. Text and clip go through the shuffle
// as a pair, then the right form is found again by its text, which is why the forms of a set have
// to differ. With forms A, B, C, index 0 and a shuffle to C, A, B, the index becomes 1.
void GrammarGameManager::SetupWordSet() {
    currentWordSet = CurrentWordSet();
    std::vector<AnswerData> answers;
    for (std::size_t k = 0; k < currentWordSet.answerStrings.size(); ++k)
        answers.emplace_back(currentWordSet.answerStrings[k], currentWordSet.answerAudioClips[k]);
    StaticFuncs::Shuffle(answers);
    const std::string& right = currentWordSet.answerStrings[currentWordSet.correctAnswerIndex];
    currentWordSet.correctAnswerIndex =
        static_cast<int>(std::ranges::find(answers, right, &AnswerData::text) - answers.begin());
    thinkBubbleSprite->picture = currentWordSet.locationSprite;
    for (std::size_t k = 0; k < answers.size() && k < answerTexts.size(); ++k) {
        answerTexts[k]->text = answers[k].text;
        answerAudioSources[k]->clip = answers[k].clip;
    }
}

// Takes the answer's place on the screen, which is what correctAnswerIndex means after the
// shuffle. Shutting canPlay at once makes a quick second tap count for nothing.
void GrammarGameManager::OnAnswerSelected(int i) {
    if (!canPlay) return;
    canPlay = false;
    Animator& animator = answerObjects.at(i)->Get<Animator>();
    if (i == currentWordSet.correctAnswerIndex) {
        DeactivateObject(gm->soundReplayButton);  // Until the next place's question.
        correctAnswerAnimator = animator;
        animator.Play("CorrectAnswer");
        starParticleSystem->object().SetWorldPosition(answerObjects[i]->WorldPosition());
        starParticleSystem->ShowStars();
        currentWordSetIndex += 1;
        // The round's own set: the index already points at the next one.
        StartRoutine(PlayCorrectAnswerAudioSequence(currentWordSet));
        for (std::size_t k = 0; k < answerObjects.size(); ++k) {
            if (static_cast<int>(k) != i) answerObjects[k]->Get<Animator>().SetTrigger("FadeOut");
        }
        return;
    }
    incorrectAnswerList.push_back(answerTexts.at(i)->text);
    OnIncorrectAnswer();
    animator.Play("IncorrectAnswer");
    StartRoutine(SetCanPlay(RETRY_DELAY));
}

// Takes its set by value, because the routine outlives the call that starts it and must keep the
// finished round's clip.
Routine GrammarGameManager::PlayCorrectAnswerAudioSequence(WordSet set) {
    co_await Seconds{PAUSE_BEFORE_PRAISE};
    if (!correctAnswerClips.empty()) {
        const AudioClip& praise = Random::Pick(correctAnswerClips);
        sm->PlaySpeech(praise);
        co_await Seconds{LengthOf(praise)};
    }
    sm->PlaySpeech(set.locationAudio);
    co_await Seconds{LengthOf(set.locationAudio)};
    EndSession();
}

Routine GrammarGameManager::SetCanPlay(float delay) {
    co_await Seconds{delay};
    canPlay = true;
}

// The right answer fades only now; the others began at the tap. Once the fade is over all are
// deactivated, so that ReadAnswers can show them one by one again.
void GrammarGameManager::EndSession() {
    BaseSessionedGameManager::EndSession();
    if (correctAnswerAnimator) correctAnswerAnimator->SetTrigger("FadeOut");
    After(ANSWER_FADE_TIME, [this] {
        for (const Ref<Object>& answer : answerObjects) DeactivateObject(answer);
    });
}

// Kuvo, standing still by now, dances for the win.
void GrammarGameManager::EndGame() {
    FadeMusic(walkingVolume);
    if (auto* mascot = kuvoWalkAnimation->object().Find<Mascot>()) {
        kuvoWalkAnimation->SetEnabled(false);
        mascot->posesLimbs = true;
        mascot->pose = Mascot::Pose::Dance;
    }
    BaseSessionedGameManager::EndGame();
}

void GrammarGameManager::FadeMusic(float volume) {
    if (bgMusicSource) sm->AdjustVolume(bgMusicSource, volume, volumeChangeDuration);
}
