/*
 * Leads the child from the intro to free play and keeps dice, recorder and restart button in step.
 * After the intro clip, CheckTermsAndProceed opens the terms popup, the tutorial or the game
 * itself, and the first two also end in PrepareGame. A roll blocks the recorder and the restart
 * button, and both come back when the last die has landed. Most steps arrive by timer or callback,
 * so those that open a new stage first check whether the game has been left.
 */
#include "games/creative/storydice/StoryDiceGameManager.h"

#include "framework/gate/ParentalLockYear.h"
#include "games/creative/storydice/RecordingConsent.h"

namespace {

constexpr float TERMS_DELAY = 1;
constexpr float BACKGROUND_FADE_TIME = 1.3f;

std::string ShortName(const Picture& picture) {
    // For "emoji/fox" this gives "fox". Without a slash rfind returns npos, which wraps to 0 when
    // 1 is added, so the whole name is kept.
    return picture.Name().substr(picture.Name().rfind('/') + 1);
}

}  // namespace

void StoryDiceGameManager::Setup() {
    for (const Ref<DiceManager>& die : dices) {
        die->onLanded.Add(this, &StoryDiceGameManager::UpdateRecordingButtonInteractability);
    }
    voiceRecording->onTakeKept.Add(this, &StoryDiceGameManager::SaveTake);
    diceGameTutorialManager->onEnded.Add(this, &StoryDiceGameManager::PrepareGame);

    BaseSessionedGameManager::Setup();
    sm->natureSoundSource->Pause();
    // A clip of 4 seconds puts the question about recordings at second 5, so the popup's speech
    // does not talk over the intro.
    After(gameStartClip.Length() + TERMS_DELAY, [this] { CheckTermsAndProceed(); });
}

void StoryDiceGameManager::StartGame() {
    BaseSessionedGameManager::StartGame();
    // The dice and the recorder stay hidden until PrepareGame, even though the base class has
    // already started the game.
    gameContainer->SetActive(false);
}

Button& StoryDiceGameManager::RestartButton() const {
    return gm->restartGameStateButton->Get<Button>();
}

void StoryDiceGameManager::CheckTermsAndProceed() {
    if (HasBeenLeft()) return;
    if (RecordingConsent::MustAsk()) {
        termsPopup->SetActive(true);
        sm->PlaySpeech(termsCallToActionClip);
    } else if (DiceGameTutorialManager::WasShown()) {
        PrepareGame();
    } else {
        After(gameStartClip.Length(), [this] { StartTutorial(); });
    }
}

void StoryDiceGameManager::ShowChildLockConfirmation() {
    gm->parentalLock->Ask(this, [this] { OnSaveButtonClick(); });
}

// Reached only through the parental gate. A refusal is stored as KeepExisting, so earlier
// recordings stay and MustAsk remains true for the next visit.
void StoryDiceGameManager::OnSaveButtonClick() {
    using enum DiceGameAgreementState;
    RecordingConsent::Save(agreeToggle->IsOn() ? KeepAll : KeepExisting);
    termsPopup->SetActive(false);
    DiceGameTutorialManager::WasShown() ? PrepareGame() : StartTutorial();
}

// The back button stays: a child may leave during the slides as anywhere else.
void StoryDiceGameManager::StartTutorial() {
    if (HasBeenLeft()) return;
    gm->backBtnObject->SetActive(true);
    diceGameTutorialManager->StartTutorial();
}

void StoryDiceGameManager::PrepareGame() {
    if (HasBeenLeft()) return;
    gm->backBtnObject->SetActive(true);
    RestartButton().interactable = true;
    RestartButton().object().SetActive(true);
    RestartButton().onClick.AddOnce(this, &StoryDiceGameManager::RestartDices);
    gameContainer->SetActive(true);
    // The dice pop in one after another: the first at once, the fifth 0.28 seconds later.
    for (int i = 0; i < std::ssize(dices); ++i) StartRoutine(Tween::PopIn(dices[i]->object(), 0.07f * i));
}

void StoryDiceGameManager::Roll(DiceManager& die) {
    // Only this die's own roll or a busy recorder stops it, so several dice can roll at the same
    // time.
    if (die.IsRolling() || voiceRecording->IsBusy()) return;
    die.Roll();
    voiceRecording->BlockRecording();
    RestartButton().interactable = false;
}

// Runs after every landing and does nothing until all dice show a face. With four of five landed
// it returns at the first line.
void StoryDiceGameManager::UpdateRecordingButtonInteractability() {
    if (!std::ranges::all_of(dices, [](const Ref<DiceManager>& die) { return die->IsRolled(); })) return;
    gm->currentGameSessionStatus = GameSessionStatus::Finished;
    // A stored number that means no state leaves the recorder blocked.
    if (RecordingConsent::State()) voiceRecording->UnblockRecording(RecordingConsent::MaySaveTakes());
    // Not awaited, so play goes on without waiting for the delete. Later full rolls call it again,
    // which gives a failed delete another chance.
    if (const auto profile = gm->ActiveProfile()) RecordingConsent::DeleteWhatIsRefused(profile->id);
    RestartButton().interactable = true;
}

void StoryDiceGameManager::RestartDices() {
    // The running cooldown is checked as well as the button, because a landing can make the button
    // interactable again before it ends.
    if (restarting.IsRunning() || voiceRecording->IsBusy()) return;
    RestartButton().interactable = false;
    restarting = After(restartCooldown, [this] { RestartButton().interactable = true; });

    for (const Ref<DiceManager>& die : dices) die->ResetDice();
    voiceRecording->BlockRecording();
    sm->BtnClickSound();
    RestartButton().object().Get<Animator>().Play("restart_button_swirl");
    SetRandomBackground();
}

void StoryDiceGameManager::SetRandomBackground() {
    std::vector<Picture> others = backgroundSprites;
    // Without the current picture a restart visibly changes the scene. If it was the only one, the
    // list is empty and the background stays.
    std::erase(others, backgroundRenderer->picture);
    if (!others.empty()) StartRoutine(FadeBackground(Random::Pick(others)));
}

Routine StoryDiceGameManager::FadeBackground(Picture newBackground) {
    // The new picture fades in over the old one, so that nothing behind them shows through.
    const Ref<Object> cover = backgroundRenderer->object().AddChild("TempBackground", FILL);
    cover->Add<Sprite>(newBackground);
    co_await Tween::Along(Prop::Alpha(*cover), {0, 1}, BACKGROUND_FADE_TIME, Ease::Linear);
    // Swapped only once the cover is fully opaque, so removing the cover shows no jump. Until then
    // the state saved with a take names the old background.
    backgroundRenderer->picture = newBackground;
    cover->Destroy();
}

void StoryDiceGameManager::SaveTake(const AudioClip& take) {
    if (const auto profile = gm->ActiveProfile()) {
        RecordingConsent::SaveTake(take, *profile, GetCurrentGameState());
    } else {
        Log::Error("StoryDiceGameManager: No profile is active, so the take is not saved.");
    }
}

// The names follow the order of the dice, and the folder is cut off: "storydice/forest" is saved
// as "forest".
DiceGameState StoryDiceGameManager::GetCurrentGameState() const {
    DiceGameState state{.backgroundSprite = ShortName(backgroundRenderer->picture)};
    for (const Ref<DiceManager>& die : dices) state.diceSprites.push_back(ShortName(die->diceImage->picture));
    return state;
}
