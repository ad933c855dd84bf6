/*
 * Runs tracing by groups of figures. Setup shows the group menu, OnGroupSelected sizes the game to
 * the chosen group and starts it, and each new session spawns a figure from that group. At the end
 * Next leads back into OnGroupSelected with the following group, while the back button reloads the
 * scene. Spawning, timing and Next all read currentGroup, so it must be set before StartGame.
 */
#include "games/language/tracing/LetterTracingManager.h"

#include "framework/BackButton.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr float NEXT_GROUP_DELAY = 1.5f;

}  // namespace

std::vector<std::string> LetterTracingManager::GetAssetLabels() const {
    return {numberGame ? "DrawingNumbersGame" : "LettersDrawingGame",
            LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The framework sets up only those games that start by themselves.
void LetterTracingManager::OnAssetsLoaded(const std::vector<AudioClip>&) {
    // Loading may end after the player has gone, and then no menu should open.
    if (!HasBeenLeft()) Setup();
}

void LetterTracingManager::Setup() {
    TracingManager::Setup();
    gm->pbm->Hide();  // It comes with the group chosen, sized to it.
    groupSelections->SetActive(true);
    if (!gm->IsFromRestart) PlayAudioClipWithKuvo(startClip);
}

void LetterTracingManager::OnGroupSelected(TracableLetterGroup& group) {
    // Checked here too, because StartNextGroup arrives after a wait in which the game may have
    // been left.
    if (HasBeenLeft()) return;
    // This method runs again for each group, so the earlier group's balloons go first.
    if (balloonManager) balloonManager->Destroy();
    balloonManager = balloonManagerTemplate();
    currentGroup = group;
    groupSelections->SetActive(false);
    letterHolder->SetActive(true);
    SESSION_COUNT = static_cast<int>(group.letterTemplates.size());
    group.Reset();
    // The end of an earlier group leaves the bar full and the mascot hidden.
    gm->pbm->InitializeProgressBar(SESSION_COUNT);
    for (const Ref<Animator>& mascot : {kuvo, kuvoThumbsUp}) mascot->object().SetActive(true);
    gm->backBtn->blockEnabled = false;
    // The handler holds a Ref and tests it, since it may be called when this manager no longer
    // exists.
    gm->SetBackBtnOnClickEvent([self = Ref<LetterTracingManager>(this)] {
        if (self) self->ReturnToMenu();
    });
    StartGame();
}

void LetterTracingManager::StartNewSession() {
    TracingManager::StartNewSession();
    InitRandomLetter();
    // With no clips to choose from, the gameEndClip already set is kept.
    if (!gameEndClips.empty()) gameEndClip = Random::Pick(gameEndClips);
    PickSessionEndClip();
    // The hint is spoken in the first session only, but the replay button offers it in each one.
    if (!std::exchange(hasGivenHint, true)) PlayAudioClipWithKuvo(hintClip);
    SetReplayAudioButton(hintClip);
}

void LetterTracingManager::InitRandomLetter() {
    letterHolder->DestroyChildren();
    TracableLetter& letter = SpawnFigure(*currentGroup, *letterHolder, letterPosition);
    // Subscribed only when the framework's stars are hidden, as OnTracingCompleted shows them
    // itself.
    if (hideEndSessionStars)
        letter.tracingCompletedEvent.Add(this, &LetterTracingManager::OnTracingCompleted);
    // Only the height follows the letter; a figure without a baseline leaves the line as it was.
    if (const std::optional<float> y = letter.GetBottomLineY()) {
        bottomLine->SetWorldPosition({bottomLine->WorldPosition().x, *y});
        bottomLine->SetActive(true);
    }
}

void LetterTracingManager::OnTracingCompleted() {
    PlayCorrectSound();
    ShowStars();
}

// Best times are kept for each group.
void LetterTracingManager::SetCanPlay() {
    TracingManager::SetCanPlay();
    // The key joins the product id and the group object's name, so renaming that object changes
    // the key.
    gm->gameTimeDisplay->StartTiming(gm->GetCurrentGameProductId() + currentGroup->object().name);
}

Routine LetterTracingManager::ShowRestartButton() {
    co_await Seconds{RESTART_DISPLAY_DELAY};
    ActivateObject(credits);
    restartCanvas->SetActive(true);
    // Undoes the switching off in StartNextGroup, without which the buttons would stay dead after
    // the second group.
    restartBtn->interactable = nextBtn->interactable = true;
    gm->gameTimeDisplay->Hide();
    ActivateObject(gm->dimmer);
}

void LetterTracingManager::Next() {
    // After the last group comes the first again. The current group has to be in `groups`, because
    // the step forward is taken before the test for the end.
    const auto following = std::ranges::find(groups, currentGroup) + 1;
    StartRoutine(StartNextGroup(following == groups.end() ? groups.front() : *following));
}

// Both buttons go dead at once, so that a second tap during the wait starts no second game.
Routine LetterTracingManager::StartNextGroup(Ref<TracableLetterGroup> group) {
    restartBtn->interactable = nextBtn->interactable = false;
    co_await Seconds{NEXT_GROUP_DELAY};
    restartCanvas->SetActive(false);
    OnGroupSelected(*group);
}

// Back leads to the group menu, by loading the scene afresh.
void LetterTracingManager::ReturnToMenu() {
    gm->gameTimeDisplay->Hide();
    gm->pbm->Hide();
    gm->ppdm->EndGameSession(GameSessionStatus::Unfinished);
    sm->speechAudioSource->Stop();
    DeactivateObject(gm->soundReplayButton);
    gm->RestartGame(0);
    // Reverses what OnGroupSelected set for the time of play.
    gm->backBtn->blockEnabled = true;
}

void LetterTracingManager::SpawnAllLettersForTest() {
    for (const Ref<TracableLetterGroup>& group : groups) {
        // Ends because spawning uses up the group that Reset refilled. Nothing is destroyed in
        // between, so all the figures stand in the holder together.
        for (group->Reset(); !group->IsEmpty();) SpawnFigure(*group, *letterHolder, letterPosition);
    }
}
