#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/sudoku/SudokuGrid.h"

// One stored board a game: the child taps a square, then a digit or a picture, and each entry is
// checked at once. The round, and with it the game, ends when the whole board is solved.
class SudokuManager final : public BaseSessionedGameManager {
public:
    static constexpr float TOOLTIP_LOCK_TIME = 1.05f;

    Ref<SudokuGrid> sudokuGrid;
    bool isBoardCompleted = false;
    bool isTooltipHidden = false;
    Ref<Animator> tooltipInfo;  // Its trigger "trigger" shows and hides it by turns.
    Ref<Button> tooltipIcon;
    Ref<Text> tooltipLabel;
    std::string tooltiptext;
    bool isIndian = false;

    void OnBoardCompleted();
    void ToggleTooltip();
    // A square was tapped: the tooltip goes, and the mascot with it once the child may play.
    void OnSquareTapped();
    // At once, unlike the timed one of the base.
    void HideKuvo();
    using BaseSessionedGameManager::HideKuvo;
    // The squares report their wrong entries here.
    using BaseSessionedGameManager::OnIncorrectAnswer;
    using BaseSessionedGameManager::sm;

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Setup() override;
    void StartGame() override;
    void SetCanPlay() override;

    void HideTooltip();
    void SetTooltipInteraction(float delayTime);

    bool isCompletedEarly = false;  // Solved before the round had begun.
};
