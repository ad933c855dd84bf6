/*
 * Runs a suggestion by hand from a small panel that starts hidden. Build makes the inputs, the
 * text and the buttons and stores the first two in the component, whose handlers read them at each
 * click. Apply shows the settings of the chosen game and passes it to the manager's gsm; Close
 * hides the suggestion and the panel together.
 */
#include "devtools/GameSuggestionDevTool.h"

#include "framework/kit/Kit.h"
#include "shell/suggestion/GameSuggestionManager.h"

GameSuggestionDevTool& GameSuggestionDevTool::Build(Object& parent) {
    Object& panel =
        Kit::Panel(parent, "suggestion tool", {.at = {-118, -14}, .size = {104, 150}, .active = false});
    auto& tool = panel.Add<GameSuggestionDevTool>();
    const auto addInput = [&](const char* name, float y) -> InputField& {
        InputField& field = Kit::Field(panel, name, name, {.at = {0, y}, .size = {92, 16}});
        // Both handler conversions throw on text that does not start with a number, so the fields
        // are set to digits, and four of them keep the value at 9999 or below.
        field.digitsOnly = true;
        field.maxCharacters = 4;
        return field;
    };
    tool.gameSettingNumberInput = addInput("Game number", 60);
    tool.mistakesCountInput = addInput("Mistakes", 41);
    tool.details = Kit::Label(panel, "", {.at = {0, -8}, .size = {94, 76}}, {.size = 7, .bold = false});
    Kit::TextButton(panel, "Apply", "Apply", {.at = {-24, -60}, .size = {44, 18}})
        .onClick.Add(&tool, &GameSuggestionDevTool::UpdateCurrentGameSetting);
    Kit::TextButton(panel, "Close", "Close", {.at = {24, -60}, .size = {44, 18}})
        .onClick.Add(&tool, &GameSuggestionDevTool::CloseGameSuggestionOverlay);
    return tool;
}

void GameSuggestionDevTool::UpdateCurrentGameSetting() {
    const MainGameManager& gm = *MainGameManager::Instance;
    const std::vector<GameSettings*> games = gm.appSettings->menuLocaleSettings.GetAllGameSettings();
    if (gameSettingNumberInput->Value().empty() || mistakesCountInput->Value().empty()) return;
    const std::size_t number = std::stoul(gameSettingNumberInput->Value());
    // With 12 games, 11 is the last number accepted; 12 leaves text and suggestion as they were.
    if (number >= games.size()) return;

    const GameSettings& game = *games[number];
    details->text =
        fmt::format("{}\n{}\nAllowed mistakes: {}\nDifficulty: {}\n{}", game.gameTitle, game.sceneName,
                    game.allowedMistakeCounter, game.difficulty, game.DescribeKeywords());
    gm.gsm->Suggest(game, std::stoi(mistakesCountInput->Value()));
}

void GameSuggestionDevTool::CloseGameSuggestionOverlay() {
    MainGameManager::Instance->gsm->Hide();
    object().SetActive(false);
}
