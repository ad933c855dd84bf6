#pragma once

#include "engine/Game.h"
#include "engine/ui/InputField.h"

// Lets a developer run the suggestion for any game of the catalogue and any number of mistakes.
class GameSuggestionDevTool final : public Component {
public:
    // Builds its panel, hidden.
    static GameSuggestionDevTool& Build(Object& parent);

    // Does nothing unless both inputs are whole numbers and the first counts a game, from 0.
    void UpdateCurrentGameSetting();
    void CloseGameSuggestionOverlay();

private:
    Ref<InputField> gameSettingNumberInput, mistakesCountInput;
    Ref<Text> details;
};
