/*
 * Builds the tutorial out of the edition's settings: one page for each tutorial picture, with its
 * text, a row of dots and a round button. BuildTutorial adds the TutorialManager, hangs a
 * background and a page container under it, both inactive, and lets AddSlide fill the pages in the
 * order of the pictures. The buttons call the MenuManager, which rolls from page to page and is
 * told on the last one to leave the tutorial.
 */
#include "framework/kit/Kit.h"
#include "framework/mascot/MascotRig.h"
#include "localization/I18n.h"
#include "localization/LocaleHelper.h"
#include "shell/extras/SeasonalHat.h"
#include "shell/menu/MenuManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

// Counted from zero, so the hint stands on the third page. A tutorial of one or two pictures never
// shows it.
constexpr int LANGUAGE_HINT_PAGE = 2;

// Tells the grown-up, with a bubble that points at the corner, that the settings have other languages.
void AddLanguageHint(Object& page) {
    Object& hint =
        Kit::Image(page, Picture("tutorial/settings_hint"), {.at = {141, 50}, .size = {64, 39}}).object();
    hint.name = "language hint";
    Kit::Label(hint, I18n::GetText("SettingsLanguage"), {.at = {14, -2}, .size = {30, 16}}, {.size = 9});
}

void AddDots(Object& page, int current, int count) {
    Object& row = Kit::Grid(page, "dots", {.at = {0, -86}}, {.columns = LayoutStyle::ROW, .gap = {4, 0}});
    for (int i = 0; i < count; ++i)
        Kit::Box(row, "dot", {.size = {6, 6}}, i == current ? Palette::SUN : Palette::WHITE, Shape::ROUND);
}

void AddSlide(Object& page, MenuManager& menu, const Kuvo::Localization::TutorialLocaleSettings& settings,
              int index) {
    const int count = static_cast<int>(settings.tutorialSprites.size());
    Object& panel = Kit::Panel(page, "slide", {.at = {0, 2}, .size = {212, 156}});
    Kit::Image(panel, settings.tutorialSprites[index], {.at = {0, 13}, .size = {196, 115}});
    // The text keys count from one: index 0 reads TutorialPage1. An edition with one more picture
    // therefore needs a text with the next number.
    Kit::Label(panel, I18n::GetText("TutorialPage" + std::to_string(index + 1)),
               {.at = {0, -61}, .size = {196, 28}}, {.size = 11});
    AddDots(page, index, count);
    if (index == LANGUAGE_HINT_PAGE && LocaleHelper::IsIndian(*MainGameManager::Instance->appSettings))
        AddLanguageHint(page);

    // With four pictures, index 3 is the last, since 3 + 1 == 4. A single picture gets the play
    // button straight away.
    const bool isLast = index + 1 == count;
    // The edition may leave its play picture unset; the common one then stands in.
    const Picture play = settings.tutorialPlayBtnSprite ? settings.tutorialPlayBtnSprite : Picture("ui/play");
    Kit::RoundButton(page, isLast ? "tutorial play" : "next", isLast ? play : Picture("ui/next"),
                     {.at = {141, 0}, .size = {46, 46}}, Palette::SUN)
        .onClick.Add(&menu, isLast ? &MenuManager::ExitTutorial : &MenuManager::RollNextView);
}

}  // namespace

TutorialManager& BuildTutorial(Object& menuRoot, MenuManager& menu) {
    const Kuvo::Localization::TutorialLocaleSettings& settings =
        MainGameManager::Instance->appSettings->tutorialLocaleSettings;
    auto& tutorial = menuRoot.AddChild("tutorial", FILL).Add<TutorialManager>();
    tutorial.mm = menu;
    tutorial.tutorialBackground =
        tutorial.object().AddChild("background", {.stretch = {1, 1}, .active = false});
    // Without a picture of its own the background object still exists, as the mascot below is its
    // child and is shown and hidden with it.
    if (settings.tutorialBackground)
        Kit::Backdrop(*tutorial.tutorialBackground, settings.tutorialBackground).object().layer =
            Layer::Background;
    Mascot& kuvo = AddMascot(*tutorial.tutorialBackground, 78, {.at = {-142, -48}, .order = 1});
    kuvo.pose = Mascot::Pose::Wave;
    AddSeasonalHat(kuvo);

    tutorial.tutorialContainer = tutorial.object().AddChild("pages", {.stretch = {1, 1}, .active = false});
    for (int index = 0; index < std::ssize(settings.tutorialSprites); ++index) {
        AddSlide(*MenuView::Build(*tutorial.tutorialContainer, "page").content, menu, settings, index);
    }
    return tutorial;
}
