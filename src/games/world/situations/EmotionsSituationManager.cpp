/*
 * Runs a game in which a situation is told and the child taps the face that fits it. Each round
 * draws an unused situation, shows the faces it has responses for and keeps them locked until the
 * clip has been heard. A tap then runs CheckAnswer, which either ends the session or unlocks the
 * faces for another try. The lock is a static flag shared by all faces, while isChecking belongs
 * to this manager.
 */
#include "games/world/situations/EmotionsSituationManager.h"

namespace {

constexpr float ROUND_DELAY = 1;

}  // namespace

// Only logs: Setup calls it and carries on whatever it finds.
void EmotionsSituationManager::OnValidate() const {
    const auto missing = [this] {
        Log::Error("Missing audio file in {} {}", Scenes().Active().name, object().name);
    };
    for (const EmotionAudioData& clips : emotionAudioData) {
        if (!clips.correctClip || !clips.incorrectClip) missing();
    }
    for (const auto* list : {&demoData, &data}) {
        for (const EmotionSituation& situation : *list) {
            if (!situation.audioClip) missing();
        }
    }
}

void EmotionsSituationManager::Setup() {
    OnValidate();
    emotionToAudioData.clear();
    // emplace keeps the first entry if a feeling is listed twice.
    for (const EmotionAudioData& clips : emotionAudioData) emotionToAudioData.emplace(clips.emotion, clips);
    BaseSessionedGameManager::Setup();
}

void EmotionsSituationManager::StartGame() {
    SESSION_START_DELAY = ROUND_DELAY;
    for (const Ref<EmotionFace>& face : faces) {
        face->Init(sm);
        face->onClickEvent.AddOnce(this, &EmotionsSituationManager::OnFaceClick);
    }
    remainingSituations.clear();
    // These pointers lead into data, so that vector must not grow or be reordered while the game
    // runs.
    for (const EmotionSituation& situation : data) remainingSituations.push_back(&situation);
    SESSION_COUNT = ROUNDS;
    EmotionFace::isInputLocked = true;
    isChecking = false;
    BaseSessionedGameManager::StartGame();
    DeactivateObject(gameContainer);
}

// The faces offered are in sight while the situation is told, shut until it has been.
void EmotionsSituationManager::StartNewSession() {
    // Drawn first, because the lookup in the loop below reads currentSituation. A situation with
    // responses for joy, sadness and anger shows those three faces and hides the rest.
    currentSituation = GetRandomSituation();
    for (const Ref<EmotionFace>& face : faces) {
        face->object().SetActive(GeSelectedEmotionSituationResponse(face->emotion) != nullptr);
    }
    ActivateObject(gameContainer);
    sessionStartClip = currentSituation->audioClip;
    if (!currentSituation->correctEmotionName.empty())
        currentEmotionName = currentSituation->correctEmotionName;
    BaseSessionedGameManager::StartNewSession();
    // The faces are still locked at this point, either by StartGame or by the right answer that
    // ended the previous round.
    StartRoutine(UnlockFacesWithDelay(sm->GetSpeechPlayTime(sessionStartClip)));
}

const EmotionsSituationManager::EmotionSituation* EmotionsSituationManager::GetRandomSituation() {
    const int index = Random::Range(0, static_cast<int>(remainingSituations.size()));
    // at() throws on an empty list, so data needs at least as many situations as there are rounds.
    // Erasing the drawn one keeps it from coming up again in this game.
    const EmotionSituation* situation = remainingSituations.at(index);
    remainingSituations.erase(remainingSituations.begin() + index);
    return situation;
}

const EmotionsSituationManager::EmotionSituationResponse*
EmotionsSituationManager::GeSelectedEmotionSituationResponse(Emotion emotion) const {
    const auto& responses = currentSituation->responses;
    // Returns null for a feeling the situation doesn't offer. Otherwise the pointer leads into the
    // situation's own responses and is not a copy.
    const auto found = std::ranges::find(responses, emotion, &EmotionSituationResponse::emotion);
    return found == responses.end() ? nullptr : &*found;
}

Routine EmotionsSituationManager::UnlockFacesWithDelay(float delay) {
    co_await Seconds{delay};
    EmotionFace::isInputLocked = false;
    SetReplayAudioButton(sessionStartClip);
    ActivateObject(gameContainer);
}

void EmotionsSituationManager::OnFaceClick(EmotionFace& face) {
    if (EmotionFace::isInputLocked || isChecking) return;
    StartRoutine(CheckAnswer(face));
}

// A face whose feeling has no clips is not offered by the data; should one be, it is taken as wrong
// and answered by the sound alone. The replay button stays, for the situation once the answer is said.
Routine EmotionsSituationManager::CheckAnswer(EmotionFace& face) {
    // Both flags are set before the first wait, so a second tap during the spoken answer is turned
    // away in OnFaceClick.
    isChecking = true;
    EmotionFace::isInputLocked = true;
    const EmotionSituationResponse* response = GeSelectedEmotionSituationResponse(face.emotion);
    const auto clips = emotionToAudioData.find(face.emotion);
    const bool isRight = response && response->isCorrect && clips != emotionToAudioData.end();
    AudioClip spoken;
    if (isRight) {
        spoken = clips->second.correctClip;
        sm->PlaySpeech(spoken);
        face.DoEmotionFadeOutTwice();
    } else {
        if (!currentEmotionName.empty()) incorrectAnswerList.push_back(currentEmotionName);
        OnIncorrectAnswer();
        if (clips != emotionToAudioData.end()) spoken = clips->second.incorrectClip;
        sm->PlaySpeech(spoken);
        face.DoEmotionFadeOut();
    }
    co_await Seconds{sm->GetSpeechPlayTime(spoken)};
    isChecking = false;
    if (isRight) {
        // The faces stay locked after a right answer, and the next round's UnlockFacesWithDelay
        // opens them. After a wrong one the lock is lifted below, with the same situation still
        // open.
        EndSession();
        co_return;
    }
    EmotionFace::isInputLocked = false;
}
