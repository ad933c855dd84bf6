/*
 * Builds the grown-ups' panel as a dialog under the given root and joins it to the shell's
 * settings button. One pass makes the switches and stores them in Settings::rows, another makes
 * the link buttons that suit the edition; presses end in Settings' own methods, in its printables
 * event or in OutsideLinks. MainGameManager::Instance, with its settings button and sound manager,
 * has to exist before the build starts.
 */
#include "framework/ChromeButton.h"
#include "framework/kit/Dialog.h"
#include "framework/utils/OutsideLinks.h"
#include "localization/DisableObjectForLocales.h"
#include "localization/I18n.h"
#include "shell/extras/MenuPrintablesButton.h"
#include "shell/settings/Settings.h"

namespace {

using enum AppLocale;
using I18n::GetText;

// Matched to Settings::keys by position, so both arrays must keep the same order and length: index
// 3 pairs the snail with slow_speech.
constexpr const char* ROW_PICTURES[] = {
    "emoji/musical-notes", "emoji/speaker-high-volume", "emoji/globe-with-meridians", "emoji/snail",
    "emoji/stopwatch",     "emoji/light-bulb",          "emoji/crescent-moon",        "emoji/locked"};

void AddSwitches(Object& panel, Settings& settings) {
    Object& grid = Kit::Grid(panel, "switches", {.at = {0, 16}}, {.columns = 2, .gap = {5, 2.5f}});
    for (std::size_t i = 0; i < Settings::keys.size(); ++i) {
        const std::string key = Settings::keys[i];

        Object& row = Kit::Box(grid, "row", {.size = {155, 21}}, Palette::WHITE, 6).object();
        if (key == "profile_childlock") row.Add<DisableObjectForLocales>(std::vector{Poland, Hindi});
        Kit::Image(row, Picture(ROW_PICTURES[i]), {.at = {-65, 0}, .size = {14, 14}});
        Kit::Label(row, GetText("Setting_" + key), {.at = {-7, 0}, .size = {94, 20}},
                   {.size = 8.5f, .align = Align::Left});
        settings.rows[key] = Kit::Switch(row, key, {.at = {58, 0}});
        // The key is captured by copy, since the loop's own string is gone by the time anyone
        // presses.
        settings.rows[key]->onClick.Add(&settings, [&settings, key] {
            MainSoundManager::Get().BtnClickSound();
            settings.ToggleSetting(key);
        });
    }
}

// Three links, one that depends on the edition and four more make 8 buttons, or rows of 5 and 3;
// Estonian adds the agreements for 5 and 4.
void AddLinks(Object& panel, Settings& settings, AppLocale edition) {
    Object& grid = Kit::Grid(panel, "links", {.at = {0, -60}}, {.columns = 5, .gap = {4, 5}});
    const auto add = [&](const std::string& key, Color color, std::function<void()> action) {
        Button& button = Kit::TextButton(grid, key, GetText(key), {.size = {60, 20}}, color);
        button.object().FindBelow<Text>()->style.size = 8;
        button.onClick.Add(&settings, std::move(action));
    };
    // Keeps only the pointer and opens the link at the press, so it must be given text that lasts,
    // such as the literals below.
    const auto opens = [](const char* link) { return [link] { OutsideLinks::Open(link); }; };
    add("SettingsRate", Palette::MASCOT, [&settings] { settings.Rate(); });
    add("SettingsShare", Palette::MASCOT, [&settings] { settings.Share(); });
    add("SettingsContact", Palette::MASCOT, [&settings] { settings.Contact(); });
    // Just one of these three buttons is added. Printables are asked first, so a Hindi edition
    // that offers them would get no language button here.
    if (MenuPrintablesButton::IsOffered(edition)) {
        add("SettingsPrintables", Palette::MASCOT, [&settings] { settings.printablesWanted.Raise(); });
    } else if (edition == Hindi) {
        add("SettingsLanguage", Palette::SUN, [&settings] { settings.OnChooseLanguage(); });
    } else {
        add("SettingsShop", Palette::MASCOT,
            [] { OutsideLinks::Open("eShop", "https://shop.example.com/kuvo"); });
    }
    // The view is looked up at the press, so it may be set after the panel is built.
    if (edition == Estonian)
        add("SettingsAgreements", Palette::MASCOT, [&settings] { settings.ToggleAgreementsPopup(true); });
    add("SettingsHomepage", Palette::WHITE, opens("SettingsContactLink"));
    add("SettingsPrivacy", Palette::WHITE, opens("SettingsPrivacyPolicyLink"));
    add("SettingsTerms", Palette::WHITE, opens("SettingsTermsOfUseLink"));
    add("SettingsCredits", Palette::WHITE, opens("SettingsCreditsLink"));
}

// The editions with more than one script to think of have a button that also stands for languages.
void SetSettingsButtonPicture(const MainGameManager& gm) {
    const AppLocale edition = gm.appSettings->appLocale;
    if (edition != Hindi && edition != Ukraine) return;
    Sprite& icon = *gm.settingsButton->FindBelow<Sprite>();
    icon.picture = Picture("settings/gear_india");
    icon.color = Palette::WHITE;
}

}  // namespace

Settings& BuildSettingsPanel(Object& root) {
    const MainGameManager& gm = *MainGameManager::Instance;
    auto& settings = root.AddChild("settings panel", FILL).Add<Settings>();
    const Kit::Dialog dialog(settings.object(), "Settings", GetText("SettingsTitle"), {332, 186});
    // The dialog's root is what ClosePanel hides, while the object that holds Settings is left
    // alone.
    settings.panel = dialog.root;
    dialog.close.onClick.Add(&settings, &Settings::TriggerSettings);
    gm.settingsBtn->onDown.Add(gm.sm.Get(), &MainSoundManager::BtnClickSound);
    gm.settingsBtn->onClick.Add(&settings, &Settings::OpenSettings);
    SetSettingsButtonPicture(gm);
    AddSwitches(dialog.panel, settings);
    AddLinks(dialog.panel, settings, gm.appSettings->appLocale);
    return settings;
}
