#include "games/math/sudoku/SudokuManager.h"

#include "localization/LocaleHelper.h"

std::vector<std::string> SudokuManager::GetAssetLabels() const {
    return {"SudokuGames", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void SudokuManager::OnEnabled() {
    sudokuGrid->events.OnBoardCompleted.Add(this, &SudokuManager::OnBoardCompleted);
}

void SudokuManager::OnDisabled() {
    sudokuGrid->events.OnBoardCompleted.Remove(this, &SudokuManager::OnBoardCompleted);
}

// Both loads are in by now, so the cheering pack's "nope" can no longer come after this: a wrong entry
// sounds only the square's own clip.
void SudokuManager::Setup() {
    incorrectSound = {};
    isIndian = LocaleHelper::IsIndian(*gm->appSettings);
    sudokuGrid->SetupGrid();
    BaseSessionedGameManager::Setup();
}

void SudokuManager::StartGame() {
    if (gm->IsFromRestart) gameStartClip = {};
    BaseSessionedGameManager::StartGame();
    if (tooltipLabel && !tooltiptext.empty()) tooltipLabel->text = tooltiptext;
    canPlay = true;
}

// A board solved while the introduction was still being spoken ends its round as soon as that opens.
void SudokuManager::SetCanPlay() {
    BaseSessionedGameManager::SetCanPlay();
    if (std::exchange(isCompletedEarly, false)) EndSession();
}

void SudokuManager::OnBoardCompleted() {
    if (isBoardCompleted) return;
    isBoardCompleted = true;
    if (sessionCounter == 0) {
        isCompletedEarly = true;
        return;
    }
    EndSession();
}

void SudokuManager::ToggleTooltip() {
    tooltipInfo->SetTrigger("trigger");
    isTooltipHidden = !isTooltipHidden;
    SetTooltipInteraction(TOOLTIP_LOCK_TIME);
}

void SudokuManager::HideTooltip() {
    if (!isTooltipHidden) tooltipInfo->SetTrigger("trigger");
    isTooltipHidden = true;
}

void SudokuManager::SetTooltipInteraction(float delayTime) {
    tooltipIcon->interactable = false;
    After(delayTime, [this] { tooltipIcon->interactable = true; });
}

void SudokuManager::OnSquareTapped() {
    sm->BtnClickSound();
    HideTooltip();
    HideKuvo();
}

void SudokuManager::HideKuvo() {
    if (!canPlay) return;
    kuvo->SetBool("KuvoFlyIn", false);
    kuvo->SetBool("KuvoSpeaking", false);
    if (auto* button = kuvo->object().FindBelow<Button>()) button->interactable = false;
}
