/*
 * Walks through the menu as a child or a parent would and checks the tutorial, the pages, the tile
 * locks, the settings, the end screen and the surveys. Tests put the wanted state into the
 * options, the remote flags or the stored preferences first and then call Start; a second Start in
 * the same test shows what outlasts a restart. What can be pressed, seen and heard is asked of the
 * running shell, while links, system settings and the clipboard are read from the scripted
 * desktop. GoToLevel, Toggle and Swipe are the common paths and expect the start page or a page
 * with the button they tap.
 */
#include "engine/draw/Screenshot.h"
#include "localcloud/LocalCloud.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "platform/ScriptedDesktop.h"
#include "play/FirstGames.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/background/BackgroundChanger.h"
#include "shell/extras/UpdateButton.h"
#include "shell/menu/MenuManager.h"
#include "shell/suggestion/GameSuggestionManager.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct MenuPlay : FirstGames {
    int Page() const { return Shell().mm->CurrentViewIndex(); }
    // Hands out the settings object itself, so a test can lock a tile or mark it as coming soon.
    // The id has to exist in the menu of the edition that is running, as the result is
    // dereferenced unchecked.
    GameSettings& Game(const std::string& id) const {
        return *Shell().appSettings->menuLocaleSettings.FindGame(id);
    }
    ScriptedDesktop& Desktop() const { return Platform::Current().Scripted(); }
    // The tests call this before Start, so that the flags are in place when the app comes up.
    void SetFlags(const std::string& json) { data.Write(LocalCloud::REMOTE_FLAGS_FILE, json); }
    bool IsMusicPlaying() const { return Shell().sm->natureSoundSource->IsPlaying(); }

    // Quick and nearly level, low in y where the tests want a page turn. From 900 to 400 goes
    // forward, from 400 to 900 goes back.
    void Swipe(float fromX, float toX) {
        driver->Drag({fromX, 110}, {toX, 120}, 0.15f);
        Wait(1);
    }
    // Has to begin on the start page, where the play button is.
    void GoToLevel(int level) {
        Tap("play");
        Tap("level " + std::to_string(level));
        Wait(1);
    }
    // Flips the switches rather than setting them, so the result depends on how they stood before.
    void Toggle(std::initializer_list<const char*> keys) {
        Tap("settings");
        PassGate();
        for (const char* key : keys) Tap(key);
        Tap("SettingsClose");
    }
};

TEST_F(MenuPlay, TheFirstStartIsANarratedTutorialAndTheSecondIsNot) {
    // Has to be set before Start, or the tutorial would be passed over.
    skipsTutorial = false;
    Start();
    Target("next");
    EXPECT_TRUE(HasHeard("tutorial.narration"));
    // The tutorial has the screen to itself: the ways to the settings, the profiles and back must
    // be out of reach.
    EXPECT_FALSE(CanPress("settings") || CanPress("ProfileButton") || CanPress("back"));
    // The first page is turned by a swipe and the next two by the button, so both ways are tried.
    Swipe(900, 400);
    for (const char* picture : {"tutorial/page2", "tutorial/page3"}) {
        EXPECT_TRUE(ShowsPicture(picture));
        Tap("next");
        Wait(1);
    }
    Swipe(900, 400);
    Tap("tutorial play");
    Wait(2);
    EXPECT_TRUE(CanPress("play") && CanPress("settings") && !CanPress("skip"));

    // skipsTutorial is still false here, so the tutorial stays away only because the first run was
    // remembered.
    Start().Wait(3);
    EXPECT_TRUE(CanPress("play") && HasHeard("menu.hello") && !HasHeard("tutorial.narration"));
}

// Only some editions bring the profiles into the first start; the others show the button once the
// child is back from a first game, or on the next start.
TEST_F(MenuPlay, TheTutorialsEndShowsTheProfileButtonOnlyWhereProfilesBelongToTheFirstStart) {
    skipsTutorial = false;
    for (const auto& [edition, showsButton] :
         std::initializer_list<std::pair<const char*, bool>>{{"Sweden", true},
                                                             {"Latvia", true},
                                                             {"Ukraine", true},
                                                             {"Poland", false},
                                                             {"IndianEnglish", false},
                                                             {"English", false}}) {
        // Each edition has to meet an empty store, or it would count as a later start and show no
        // tutorial.
        Quit();
        data.Clear();
        Start(edition);
        Tap("skip");
        Wait(2);
        EXPECT_EQ(CanPress("ProfileButton"), showsButton) << edition;
    }
    // Goes on with the edition that ran last in the table, English, which showed no button. Moving
    // that entry would change what this part tests.
    Open("pairs_egg");
    LeaveGame();
    // The first tap leads from the columns to the levels, the second to the start page.
    Tap("back");
    Tap("back");
    Wait(1);
    EXPECT_TRUE(CanPress("ProfileButton"));
}

TEST_F(MenuPlay, ANewVersionShowsTheBoardOnceAndTheEstonianSelectorWaitsForIt) {
    skipsTutorial = false;
    Start("Estonian");
    Tap("skip");
    // Makes the next start look like one after an update, as the stored version is no longer the
    // running one.
    Prefs().SetString("LastAppVersion", "0.9");
    Start("Estonian");
    Target("BoardNext");
    // The first page has no way back, and the profile selector must not open while the board is
    // up.
    EXPECT_FALSE(CanPress("BoardPrevious") || Shell().ppm->IsViewOpen());
    Tap("BoardNext");
    EXPECT_TRUE(ShowsPicture("tutorial/news2") && CanPress("BoardPrevious") && !CanPress("BoardNext"));
    Tap("BoardClose");
    // The selector follows by itself when the board closes; nothing is tapped to open it.
    EXPECT_TRUE(Shell().ppm->IsViewOpen());

    // The version has been stored by now, so the same start without a change brings no board.
    Start("Estonian").Wait(3);
    EXPECT_FALSE(CanPress("BoardClose"));
}

TEST_F(MenuPlay, SwipesTurnPagesButNeverToAnEmptyOneNorDuringALoad) {
    Start().Wait(1);
    // The second swipe would lead to the columns, which are empty until a level is chosen, so the
    // page must stay at the levels.
    Swipe(900, 400);
    Swipe(900, 400);
    EXPECT_EQ(Page(), MenuManager::LEVELS);
    Swipe(400, 900);
    EXPECT_TRUE(Page() == MenuManager::START && !CanPress("back"));

    GoToLevel(1);
    for (const char* title : {"Letters", "Numbers", "Logic", "World", "Art"})
        EXPECT_TRUE(ShowsText(title)) << title;
    // Drags inside the columns and then swipes on past them; neither may leave the page.
    driver->Drag({900, 400}, {200, 400});
    Swipe(900, 400);
    EXPECT_EQ(Page(), MenuManager::COLUMNS);

    // The swipe back comes while the game is loading. The game must open all the same, and leaving
    // it must lead to the page it was started from.
    Tap("pairs_chick");
    Swipe(400, 900);
    Await("the game", [this] { return driver->SceneName() == "PairsChick"; });
    LeaveGame();
    EXPECT_TRUE(Page() == MenuManager::COLUMNS && CanPress("pairs_chick"));
    Tap("back");
    Tap("back");
    Target("play");
}

TEST_F(MenuPlay, TilesAndTheirInformationRespectTheLocks) {
    Start();
    // The locks are set before the level is opened, so that its tiles are built with them.
    Game("tap_letter").requiresProfile = true;
    Game("tap_number").isComingSoon = true;
    GoToLevel(0);
    Tap("tap_number");
    EXPECT_FALSE(CanPress("info tap_number"));
    // The tile and the play button of its information are two ways into the same game. Each must
    // meet the panel that asks for a profile, which is shown by its cancel button being there to
    // tap.
    for (const auto& way : {std::vector{"tap_letter"}, {"info tap_letter", "GameInfoPlay"}}) {
        for (const char* target : way) Tap(target);
        Tap("ProfileRequiredCancel");
    }
    // This tile lies further along, so it has to be scrolled to before its mark can be tapped.
    ScrollToTile("pairs_bugs");
    Tap("info pairs_bugs");
    Wait(4);
    EXPECT_TRUE(ShowsText(I18n::GetText("ReferralMainText")));
    Tap("GameInfoPlay");
    EXPECT_FALSE(Shell().isInGame);

    // Stands for a finished sharing. After the next start the same button that was refused above
    // must open the game.
    Prefs().SetInt("Shared", 1);
    Start();
    GoToLevel(0);
    ScrollToTile("pairs_bugs");
    Tap("info pairs_bugs");
    Tap("GameInfoPlay");
    EXPECT_TRUE(Shell().isInGame);
    LeaveGame();
    EXPECT_TRUE(CanPress("ProfileButton"));
}

// The previews are shots of the game, made after the app is built; until then the tile's picture stands in.
TEST_F(MenuPlay, TheInformationCarouselTurnsThroughShotsOfTheGame) {
    Start();
    const std::vector<Picture> previews =
        Game("pairs_egg").GetPreviewIcons(AppLocaleLanguage::English, false);
    // Turning needs at least two pictures, so the test is skipped rather than failed when they
    // have not been made.
    if (previews.size() < 2) GTEST_SKIP() << "the previews are not shot yet; ./test shoots them";
    GoToLevel(0);
    Tap("info pairs_egg");
    const Rect frame = Target("Pictures").rect;
    // Lists the previews visible now by their index. At rest there should be exactly one; two
    // would mean that a turn is still going on.
    const auto shown = [&] {
        std::vector<int> pages;
        for (int page = 0; page < std::ssize(previews); ++page)
            if (ShowsPicture(previews[page].Name())) pages.push_back(page);
        return pages;
    };
    // Samples every fourth pixel of the frame in both directions. The frame counts y from the top
    // and the screenshot from the bottom, so row 0 is read at Height() - 1.
    const auto carousel = [&] {
        const auto screen = TakeScreenshot();
        std::vector<Pixel> pixels;
        for (int y = static_cast<int>(frame.min.y); y < static_cast<int>(frame.max.y); y += 4)
            for (int x = static_cast<int>(frame.min.x); x < static_cast<int>(frame.max.x); x += 4)
                pixels.push_back(screen->At(x, screen->Height() - 1 - y));
        return pixels;
    };

    Wait(1);
    EXPECT_THAT(shown(), ElementsAre(0));
    const auto first = carousel();
    // One turn takes 3.5 s, so a single picture further is expected.
    Wait(3.5f);
    EXPECT_THAT(shown(), ElementsAre(1));
    EXPECT_NE(carousel(), first) << "the pictures are alike";
    // The turns left to come back to the start: with three previews one turn has been made and two
    // more lead from picture 1 over 2 to 0.
    Wait(3.5f * static_cast<float>(previews.size() - 1));
    EXPECT_THAT(shown(), ElementsAre(0));
    // The same picture must give the same pixels, which together with the check above shows that
    // the screen itself changes and not only the names.
    EXPECT_EQ(carousel(), first);

    // A quick pull of 200 pixels to the left must turn exactly one picture forward.
    driver->Drag(frame.Center() + Vec2{100, 0}, frame.Center() - Vec2{100, 0}, 0.2f);
    Wait(1);
    EXPECT_THAT(shown(), ElementsAre(1));
    Tap("GameInfoClose");
    // Opens another game's information straight after the first, to make sure that no picture of
    // the first one is left in it.
    Tap("info tap_letter");
    Wait(1);
    EXPECT_TRUE(
        ShowsPicture(Game("tap_letter").GetPreviewIcons(AppLocaleLanguage::English, false)[0].Name()));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(MenuPlay, PolandKeepsProfilesAndStatisticsButNoChildLock) {
    Start("Poland");
    // In this edition the profile button is missing on the first start and comes with the next, so
    // the app is started twice.
    Start("Poland");
    Target("ProfileButton");
    AddChild();
    Open("tap_number");
    AnswerEveryRound();
    AwaitEndScreen();
    EXPECT_THAT(FiledSessions(), SizeIs(1));
    LeaveGame();
    Tap("settings");
    PassGate();
    EXPECT_TRUE(CanPress("music") && !CanPress("profile_childlock"));
}

TEST_F(MenuPlay, InfoMarksAreEasyToHitAtEveryScreenShapeAndTheFlagKeepsToTheStartPage) {
    // These are the shapes 16:9, 4:3 and 20:9; the wider and narrower ones move the tiles and
    // could push a mark over its neighbour.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        options.screenSize = size;
        Start().Wait(1);
        EXPECT_TRUE(ShowsPicture("meadow/flag_uk")) << size.x;
        GoToLevel(0);
        EXPECT_FALSE(ShowsPicture("meadow/flag_uk")) << size.x;

        const Seen info = Target("info tap_letter");
        EXPECT_GE(info.rect.Size().x, 72) << size.x;
        EXPECT_GE(info.rect.Size().y, 72) << size.x;
        // y grows downwards, so the lower edge of the touch area has to end before the next tile
        // begins.
        const Rect below = Target("trace_pictures").rect;
        EXPECT_LT(info.rect.max.y, below.min.y) << "it reaches over the next tile at " << size.x;
        // Beyond the mark that is seen, in the tile's own margin.
        driver->Tap(info.rect.max - 4.0f);
        Tap("GameInfoClose");
        Tap("back");
        Tap("back");
        Wait(1);
        EXPECT_TRUE(ShowsPicture("meadow/flag_uk")) << size.x;
    }
}

TEST_F(MenuPlay, TheInformationHoldsBackTheProfileButtonUntilItCloses) {
    Start();
    // The second start is the one that shows the profile button in this edition.
    Start();
    GoToLevel(0);
    // Remembered while the button can still be found, because the tap further down goes to this
    // place when it cannot.
    const Vec2 avatar = Target("ProfileButton").Center();
    Tap("info tap_letter");
    Target("GameInfoClose");
    // Checks the button's own state as well, so it must really be switched off and not just
    // covered.
    EXPECT_FALSE(CanPress("ProfileButton") || Shell().profileButton->Get<Button>().interactable);
    driver->Tap(avatar);
    Wait(1);
    EXPECT_FALSE(Shell().ppm->IsViewOpen());

    Tap("GameInfoClose");
    Tap("ProfileButton");
    // Closes the selector without choosing a profile, so that the information can be reached
    // again.
    for (const char* target : {"ProfileIntroClose", "Skip", "SkipConfirm"}) Tap(target);
    Tap("info tap_letter");
    Tap("GameInfoPlay");
    Await("the game", [this] { return Shell().isInGame; });
    LeaveGame();
    Tap("ProfileButton");
    // The button must also work after the information was left through a game instead of its close
    // button.
    Await("the selector once more", [this] { return Shell().ppm->IsViewOpen(); });
}

TEST_F(MenuPlay, EachEditionHasItsOwnSettingsButtonAndAgreementsAreEstonianAlone) {
    for (const auto& [edition, gear] :
         std::initializer_list<std::pair<const char*, const char*>>{{"English", "ui/gear"},
                                                                    {"Estonian", "ui/gear"},
                                                                    {"Ukraine", "settings/gear_india"},
                                                                    {"Hindi", "settings/gear_india"}}) {
        Start(edition);
        // The selector opens by itself in this edition and would cover the settings button.
        if (std::string_view(edition) == "Estonian") {
            for (const char* target : {"ProfileIntroClose", "Skip", "SkipConfirm"}) Tap(target);
        }
        Wait(1);
        EXPECT_TRUE(ShowsPicture(gear)) << edition;
        Tap("settings");
        PassGate();
        Target("SettingsClose");
        EXPECT_EQ(CanPress("SettingsAgreements"), std::string_view(edition) == "Estonian") << edition;
    }
}

TEST_F(MenuPlay, TheIndianEditionHasItsOwnPicturesFromTheFirstStartOn) {
    skipsTutorial = false;
    // The flag names tap_number for the update overlay; further down the tile is also marked as
    // coming soon, to see which of the two is shown.
    SetFlags(R"({"show_kuvo_christmas_hat": true, "show_menu_update_overlay_for_products": "tap_number"})");
    Start("Hindi");
    Target("next");
    // The hint about the settings belongs to the third page, so it must not be seen yet.
    EXPECT_TRUE(ShowsPicture("mascot/hat") && !ShowsPicture("tutorial/settings_hint"));
    for (int page = 1; page <= 2; ++page) {
        Tap("next");
        Wait(1);
    }
    EXPECT_TRUE(ShowsPicture("tutorial/settings_hint"));
    Tap("skip");
    Wait(2);
    EXPECT_TRUE(ShowsPicture("menu/note1_india") && ShowsPicture("menu/note2_india"));

    // The first background has white buttons throughout; the others only up to the Egg level's choice.
    Start("Hindi").Wait(1);
    EXPECT_TRUE(ShowsPicture("menu/note1") && !ShowsPicture("menu/note1_india"));
    // Compares with the colour that the background changer itself holds, so a change of that white
    // does not break the test.
    const auto isWhite = [this] {
        return Shell().backBtnObject->Get<Shape>().color == Shell().bc->whiteButton;
    };
    Game("tap_number").isComingSoon = true;
    GoToLevel(0);
    EXPECT_FALSE(isWhite());
    // Both notices could apply to this tile, and the one for coming soon must win.
    EXPECT_TRUE(ShowsPicture("menu/coming_soon") && !ShowsText(I18n::GetText("MenuUpdateApp")));
    Tap(*Scenes().Active().root.FindChild("tap_number"));
    Wait(1);
    // The tile gives neither the game nor any information.
    EXPECT_FALSE(Shell().isInGame || CanPress("info tap_number"));
    Tap("back");
    Wait(1);
    EXPECT_TRUE(isWhite());
    // After level 0 the button turned white again on the way back; after level 1 it must not.
    Tap("level 1");
    Wait(1);
    Tap("back");
    Wait(1);
    EXPECT_FALSE(isWhite());
}

TEST_F(MenuPlay, TheGateOpensOnlyForTheRightSum) {
    Start();
    // Two digits make a full answer, so 00 is judged at once. The 7 that follows must be ignored,
    // which is why 00 still stands there.
    for (const char* target : {"settings", "Gate0", "Gate0", "Gate7"}) Tap(target);
    EXPECT_TRUE(ShowsText("00") && ShowsText(I18n::GetText("GateWrongAnswer")) && !CanPress("GateConfirm"));
    Tap("GateClose");
    // The settings stay closed after a wrong answer.
    EXPECT_FALSE(CanPress("music"));

    Tap("settings");
    PassGate();
    for (const char* link : {"SettingsPrivacy", "SettingsTerms", "SettingsCredits"}) {
        Tap(link);
        EXPECT_TRUE(
            std::filesystem::exists(Url::Decode(Desktop().openedLinks.back().substr(std::strlen("file://")))))
            << link;
    }
    Tap("SettingsShare");
    EXPECT_EQ(Desktop().clipboard, "Share Kuvo\nKuvo\nWe play and learn with Kuvo. Try it too! " +
                                       I18n::GetText("SettingsStoreLinkAndroid"));
}

TEST_F(MenuPlay, EachOfTheEightTogglesDoesItsJobAlsoAfterARestart) {
    Start();
    // Measured before the switches are flipped, as the pace to compare the slow speech with.
    const float normalPace = Shell().sm->GetSpeechPlayTime(Speech("2.intro"));
    EXPECT_TRUE(IsMusicPlaying());
    Toggle({"music", "sound", "connectivity", "slow_speech", "game_time", "game_suggestion", "screen_timeout",
            "profile_childlock"});
    // The connectivity switch opens the system's network settings, and exactly once.
    EXPECT_THAT(Desktop().openedSettings, ElementsAre(SystemSettings::Network));

    Start();
    // The choice is remembered, but a start must not open the system settings again.
    EXPECT_THAT(Desktop().openedSettings, IsEmpty());
    EXPECT_EQ(Audio().masterVolume, 0);
    EXPECT_TRUE(Desktop().isScreenKeptAwake);
    EXPECT_GT(Shell().sm->GetSpeechPlayTime(Speech("2.intro")), normalPace * 1.2f);
    // With the child lock on, the profile button leads to the gate first, so there is a gate to
    // close.
    Tap("ProfileButton");
    Tap("GateClose");
    Open("tap_number");
    AnswerEveryRound();
    AwaitEndScreen();
    // Neither a suggestion nor a best time may appear, as both switches were turned off.
    EXPECT_FALSE(CanPress("suggestion") || Prefs().HasKey("tap_numberbestTime"));
    LeaveGame();
    EXPECT_FALSE(IsMusicPlaying() || HasHeard("music/menu"));

    Toggle({"music"});
    // Asks whether the source is running, not whether it can be heard; the sound switch was not
    // touched again.
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(MenuPlay, TheSuggestionIsNeverLockedAndStartsByItself) {
    Start();
    AddChild();
    GameSettings& next = Game("pairs_chick");
    // Gives the games one subject and marks all but pairs_chick as coming soon, so that it is the
    // only one left to suggest.
    for (GameSettings* game : driver->Games()) {
        game->gameSubject = GameSubjects::math;
        game->isComingSoon = game != &next;
    }
    Open("tap_number");
    AnswerEveryRound();
    Tap("restart");
    Wait(1);
    AnswerEveryRound();
    Tap("suggestion info");
    // The countdown must stand still while the information is open; 15 s would otherwise be enough
    // to start the game.
    Wait(15);
    Tap("SuggestionInfoClose");
    // After closing, the game must still wait at 8 s and have started by 11 s.
    Wait(8);
    EXPECT_EQ(driver->SceneName(), "TapNumber");
    Wait(3);
    EXPECT_EQ(driver->SceneName(), "PairsChick");
    // The restart made earlier must not be carried over to the game that came from the suggestion.
    EXPECT_FALSE(Shell().IsFromRestart || CanPress("suggestion"));

    LeaveGame();
    // The first session in the list is expected to be the suggested game's, although tap_number
    // was played before it.
    EXPECT_TRUE(FiledSessions().at(0)->fromRecommendation);
    EXPECT_EQ(FiledSessions().at(0)->previousGameId, "tap_number");
    EXPECT_EQ(Shell().difficulty, 1);
}

// The name of the game just played is the restart button's: it stands under that button, on screen, and not
// under the game suggested beside it.
TEST_F(MenuPlay, TheEndScreenNamesThePlayedGameUnderItsRestartButton) {
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        SCOPED_TRACE(size.x);
        options.screenSize = size;
        Start();
        Open("tap_number");
        AnswerEveryRound();
        Await("the suggestion", [this] { return CanPress("suggestion"); });
        // The title is taken from one look at the screen, once the suggestion has come and the
        // layout is complete.
        const Sight sight = Sight::Take();
        const auto title =
            std::ranges::find(sight.texts, Shell().currentGameSettings->gameTitle, &Seen::name);
        ASSERT_NE(title, sight.texts.end());
        const Rect restart = Target("restart").rect, suggestion = Target("suggestion").rect;
        // y grows downwards, so a greater value is lower on the screen. If the button is 160 high
        // and ends at 500, the name has to begin above 580.
        EXPECT_GT(title->rect.Center().y, restart.max.y) << "under the restart button";
        EXPECT_LT(title->rect.min.y - restart.max.y, restart.Size().y / 2);
        // The name has to span the middle of its button and must not share any width with the
        // suggestion beside it.
        EXPECT_TRUE(title->rect.min.x < restart.Center().x && restart.Center().x < title->rect.max.x);
        EXPECT_TRUE(title->rect.max.x < suggestion.min.x || title->rect.min.x > suggestion.max.x);
        EXPECT_TRUE(title->rect.min.x >= 0 && title->rect.max.x <= size.x);
        // Ends this run, so that the next screen size starts with a new window.
        Quit();
    }
}

TEST_F(MenuPlay, KuvoSingsWhenTappedUntilTappedAgainOrTheMusicIsSwitchedOff) {
    Start();
    // Taken once from the mascot and used to the end, so the menu must stay loaded throughout.
    const auto& song = Target("kuvo").object->Get<AudioSource>();
    Tap("kuvo");
    Wait(3);
    EXPECT_TRUE(song.IsPlaying() && HasHeard("music/theme"));
    Tap("kuvo");
    // The song need not stop at once; it has 1.2 s to fall silent.
    Wait(1.2f);
    EXPECT_FALSE(song.IsPlaying());
    Tap("kuvo");
    Toggle({"music"});
    // With the music switched off, a tap must not start the song again.
    Tap("kuvo");
    EXPECT_FALSE(song.IsPlaying());
}

TEST_F(MenuPlay, RemoteFlagsBringWinterAndAnUpdateButtonBehindTheGate) {
    SetFlags(
        R"({"show_winter_bg_2023": true, "use_winter_soundtrack_2023": true, "show_kuvo_christmas_hat": true,
                 "update_button_version_android": "1.0.0.1"})");
    Start("Poland").Wait(1);
    EXPECT_TRUE(ShowsPicture("meadow/winter") && ShowsPicture("mascot/hat") && HasHeard("music/winter"));
    // The button leads to the gate, and the single link is opened only after it.
    Tap("update");
    PassGate();
    EXPECT_THAT(Desktop().openedLinks, SizeIs(1));

    // None of these may count as newer: the same version, shorter or empty ones, a lone number,
    // and forms with a letter, a trailing dot or too many parts, even where their first numbers
    // are higher.
    for (const char* notHigher : {"2.3.1", "2.3", "", "3", "2.x", "2.4.", "2.4.0.0.0"}) {
        EXPECT_FALSE(UpdateButton::IsHigher(notHigher, "2.3.1")) << notHigher;
    }
    // The parts are compared as numbers: 10 is more than 9, although 2.10 would sort before 2.9.1
    // as text.
    EXPECT_TRUE(UpdateButton::IsHigher("2.10", "2.9.1"));
}

TEST_F(MenuPlay, TheFifthStartAsksHowKuvoWasFoundThroughTheGate) {
    Start();
    // Stored counts replace earlier starts: with KuvoGameOpenCount at 4 the next start is the
    // fifth.
    Prefs().SetInt("PlayerMenuOpenCount", 8);
    Prefs().SetInt("KuvoGameOpenCount", 4);
    Start();
    Tap("FoundSurveyAccept");
    // Accepting alone opens nothing; the link has to wait for the gate.
    EXPECT_THAT(Desktop().openedLinks, IsEmpty());
    PassGate();
    EXPECT_THAT(Desktop().openedLinks, SizeIs(1));

    Start();
    EXPECT_EQ(Prefs().GetInt("PlayerMenuOpenCount"), 8) << "a run with the flag off wrote nothing";
}

TEST_F(MenuPlay, TheMenuSurveyComesAtTheTenthReturn) {
    SetFlags(R"({"show_settings_survey_button": true})");
    Start();

    for (int trip = 1; trip <= 10; ++trip) {
        Open("pairs_egg");
        LeaveGame();
        // Checked on every trip, so a survey that comes too early fails as well as one that does
        // not come at the tenth.
        EXPECT_EQ(CanPress("SurveyAccept"), trip == 10);
    }
    Tap("SurveyAccept");
    PassGate();
    EXPECT_EQ(Prefs().GetInt("PlayerMenuSurveyCloseCount"), 4);
}

TEST_F(MenuPlay, PrintablesAskTheGateOnceWhicheverWayTheyAreReached) {
    Start("Sweden");
    for (const char* target : {"printables", "PrintablesAccept"}) Tap(target);
    // From the menu the gate has not been passed yet, so it stands between accepting and the link.
    EXPECT_THAT(Desktop().openedLinks, IsEmpty());
    PassGate();
    Tap("settings");
    PassGate();
    // The way into the settings already led through the gate, so here accepting opens the link
    // directly, which makes two in all.
    for (const char* target : {"SettingsPrintables", "PrintablesAccept"}) Tap(target);
    EXPECT_THAT(Desktop().openedLinks, SizeIs(2));

    Start("English").Wait(1);
    EXPECT_FALSE(CanPress("printables"));
}

}  // namespace
