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
    const auto add = [&](const char* text, std::function<void()> action) -> Button& {
        Button& button = Kit::TextButton(panel, text, text, cell);
        button.onClick.Add(&tool, std::move(action));
        return button;
    };
    // Each screen opens over the panel, which it hides while it shows.
    const auto addScreen = [&](const char* text, Object& screen) {
        add(text, [&tool, &screen] {
            tool.devPanel->SetActive(false);
            screen.SetActive(true);
        });
    };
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
    add("Scripts", [&demo = AddScriptDemo(holder)] { demo.SetActive(true); });
    add("Suggest",
        [&suggester = GameSuggestionDevTool::Build(holder).object()] { suggester.SetActive(true); });
    addScreen("Statistics", Kuvo::AddStatisticsExportScreen(holder));
    addScreen("Account", Kuvo::AddAccountTestScreen(holder));
    addScreen("Cloud", Kuvo::AddRestTestScreen(holder));
    addScreen("Local data", Kuvo::AddProfileDataTestScreen(holder));
    addScreen("Downloads", Kuvo::AddDownloadTestScreen(holder));
    addScreen("Packs", Kuvo::AddContentPackTestScreen(holder));
    addScreen("Pitch", Kuvo::AddPitchTestScreen(holder));
    addScreen("Schools", Kuvo::AddSchoolContactsScreen(holder));
    add("Hide", [&tool] { tool.HideDevTool(); });
    return tool;
}
