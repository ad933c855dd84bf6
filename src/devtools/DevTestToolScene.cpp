/*
 * Builds the developer panel with its launcher, round counter and buttons, and connects them to
 * the DevTestTool. Some buttons call the tool directly, while others hide the panel and show a
 * test screen, whose close button brings the panel back. The order in which buttons and labels are
 * added is their order in the panel's four columns.
 */
#include "devtools/DevTestToolScene.h"

#include "devtools/AccountTests.h"
#include "devtools/ContentTests.h"
#include "devtools/DevScreen.h"
#include "devtools/GameSuggestionDevTool.h"
#include "devtools/ScriptDemo.h"
#include "devtools/TestEestiEmailCollect.h"
#include "devtools/TestUserDataCvs.h"
#include "framework/kit/Kit.h"
#include "framework/ui/FPSCounter.h"

// Only developers see the panel, so its texts are not translated.
DevTestTool& AddDevTestTool(Object& root, GameHost& gm) {
    // Only switches the mode on: without the setting, the edition's own value stands.
    if (DevSettings::IsPanelOn()) gm.appSettings->isDevTestModeEnabled = true;
    Object& holder = root.AddChild("developer tools", {.stretch = {1, 1}, .layer = Layer::Dialog});
    auto& tool = holder.Add<DevTestTool>();
    Button& launcher =
        Kit::RoundButton(holder, "dev", Picture("emoji/wrench"), Kit::Corner(Anchor::BOTTOM_RIGHT));
    launcher.onClick.Add(&tool, &DevTestTool::TogglePanel);
    tool.devLauncher = launcher.object();
    tool.devLauncher->SetActive(false);

    tool.roundCounterHolder = holder.AddChild("round counter", Kit::Corner(Anchor::BOTTOM_RIGHT, 1));
    tool.roundCounterText = Kit::Label(*tool.roundCounterHolder, "", {.active = false}, {.outline = 1});
    tool.roundCounterObject = tool.roundCounterText->object();

    Object& panel = Kit::Panel(
        holder, "dev panel",
        {.at = {-6, 38}, .anchor = Anchor::BOTTOM_RIGHT, .pivot = Anchor::BOTTOM_RIGHT, .active = false});
    panel.Add<Layout>(LayoutStyle{.columns = 4, .gap = {4, 5}, .padding = {7, 7}, .fitsSize = true});
    tool.devPanel = panel;
    const Placement cell{.size = {58, 18}};
    // The helpers capture locals by reference and are used only within this function. The handlers
    // stay on the buttons after it returns, so they capture the tool and the screen, which live in
    // the scene.
    const auto add = [&](const char* text, std::function<void()> action) -> Button& {
        Button& button = Kit::TextButton(panel, text, text, cell);
        button.onClick.Add(&tool, std::move(action));
        return button;
    };
    // Each screen opens in the panel's place, and its close button brings the panel back.
    const auto addScreen = [&](const char* text, Object& screen, const std::string& closeName) {
        add(text, [&tool, &screen] {
            tool.devPanel->SetActive(false);
            screen.SetActive(true);
        });
        // Adds to the handlers the close button already has: in a DevScreen, one that hides the
        // screen. The child must exist under exactly this name, as the result is used unchecked.
        screen.FindChild(closeName)->Get<Button>().onClick.Add(&tool, [&tool] { tool.devPanel->SetActive(true); });
    };
    // The close button is looked up by the screen's name, so "PitchTest" needs a child called
    // "PitchTestClose".
    const auto addDevScreen = [&](const char* text, Object& screen) { addScreen(text, screen, screen.name + "Close"); };
    // A braced list is evaluated from left to right, so the buttons are created, and laid out, in
    // this order. With the count, the pause button and the frame counter they make eight cells,
    // two full rows, and the screens start on the third.
    tool.inGameBtns = {
        add("End round", [&tool] { tool.EndCurrentGameSession(); }),
        add("End game", [&tool] { tool.EndCurrentGame(); }),
        add("Rounds -", [&tool] { tool.ChangeSessionCount(-1); }),
        add("Rounds +", [&tool] { tool.ChangeSessionCount(1); }),
        add("Restart", [&tool] { tool.RestartGame(); }),
    };
    tool.SessionCountValue = Kit::Label(panel, "", cell);
    add("Pause", [&tool] { tool.PauseGame(); });
    Kit::Label(panel, "", cell).object().Add<FPSCounter>();
    // The screens are children of the holder and not of the panel, so that they can show while the
    // panel is hidden.
    addDevScreen("Scripts", AddScriptDemo(holder));
    addScreen("Suggest", GameSuggestionDevTool::Build(holder).object(), "Close");
    addDevScreen("Statistics", Kuvo::AddStatisticsExportScreen(holder));
    addDevScreen("Account", Kuvo::AddAccountTestScreen(holder));
    addDevScreen("Cloud", Kuvo::AddRestTestScreen(holder));
    addDevScreen("Local data", Kuvo::AddProfileDataTestScreen(holder));
    addDevScreen("Downloads", Kuvo::AddDownloadTestScreen(holder));
    addDevScreen("Packs", Kuvo::AddContentPackTestScreen(holder));
    addDevScreen("Pitch", Kuvo::AddPitchTestScreen(holder));
    addDevScreen("Schools", Kuvo::AddSchoolContactsScreen(holder));
    add("Hide", [&tool] { tool.HideDevTool(); });
    return tool;
}
