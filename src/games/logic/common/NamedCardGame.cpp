/*
 * Runs the time between two rounds of a card game. WinRound starts two timed routines side by
 * side: Spawn plays the cards' renewal state, and GenerateWithDelay, started by EndSession, calls
 * RenewLayout. With the default times the renewal starts after 1.5 seconds and the new layout
 * comes after 2, so the cards must be shrunk away 0.5 seconds into the renewal state.
 */
#include "games/logic/common/NamedCardGame.h"

#include "framework/feedback/AudioReplayButtonGeneric.h"

namespace {

constexpr float CHEER_GAP = 0.4f;  // Between the end of a cheer and the next question.

}  // namespace

void NamedCardGame::Setup() {
    // Kept because WinRound overwrites SESSION_START_DELAY and needs the scene's own value again
    // for rounds without a cheer.
    roundStartDelay = SESSION_START_DELAY;
    BaseSessionedGameManager::Setup();
}

std::vector<int> NamedCardGame::RandomOrder(int count) {
    // Draws without putting back: from {0, 1, 2}, drawing 1 leaves {0, 2}. A count of 0 gives an
    // empty order.
    std::vector<int> left, drawn;
    for (int i = 0; i < count; ++i) left.push_back(i);
    while (!left.empty()) {
        const auto next = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(*next);
        left.erase(next);
    }
    return drawn;
}

void NamedCardGame::SetQuestion(const AudioClip& clip) {
    sessionStartClip = clip;
    gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip = clip;
}

void NamedCardGame::Miss(PictureHolder& holder, const std::optional<std::string>& missed) {
    if (missed) incorrectAnswerList.push_back(*missed);
    OnIncorrectAnswer();
    holder.animator->Play("item_clicked2");
}

void NamedCardGame::Hit(PictureHolder& holder) {
    holder.animator->Play("item_clicked1");
    sm->PlaySoundEffect(correctSound);
    holder.button->SetEnabled(false);
    holder.found->SetActive(true);
}

void NamedCardGame::WinRound(Ref<Animator> cards, std::string renewal) {
    canPlay = false;
    const AudioClip cheer = sessionCounter == CHEER_ROUND ? RandomCheer() : AudioClip();
    if (sessionCounter < SESSION_COUNT) StartRoutine(Spawn(cards, std::move(renewal), SPAWN_DELAY, cheer));
    // The cheer starts only after SPAWN_DELAY, so a cheer of 2 seconds asks for at least 1.5 + 2 +
    // 0.4 = 3.9 seconds.
    SESSION_START_DELAY =
        cheer ? std::max(roundStartDelay, SPAWN_DELAY + sm->GetSpeechPlayTime(cheer) + CHEER_GAP)
              : roundStartDelay;
    EndSession();
}

// The parameters are taken by value because the routine goes on after WinRound has returned.
Routine NamedCardGame::Spawn(Ref<Animator> cards, std::string animName, float delayTime, AudioClip cheer) {
    co_await Seconds{delayTime};
    cards->Play(animName);
    if (cheer) PlayAudioClipWithKuvo(cheer);
}

void NamedCardGame::EndSession() {
    if (sessionCounter < SESSION_COUNT) StartRoutine(GenerateWithDelay());
    BaseSessionedGameManager::EndSession();
}

Routine NamedCardGame::GenerateWithDelay() {
    co_await Seconds{generateDelay};
    // The first delay is used once; later rounds wait for laterGenerateDelay.
    generateDelay = laterGenerateDelay;
    RenewLayout();
}

void NamedCardGame::EndGame() {
    StartRoutine(EndGameDelay());
}

Routine NamedCardGame::EndGameDelay() {
    co_await Seconds{END_GAME_DELAY};
    BaseSessionedGameManager::EndGame();
}
