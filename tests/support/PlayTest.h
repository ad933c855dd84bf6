#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "framework/BaseSessionedGameManager.h"
#include "framework/records/Sessions.h"
#include "shell/MainGameManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

// Plays the whole app in a fresh folder. A step that cannot be taken throws, which ends the test with
// what was on the screen; any problem in the log fails it.
class PlayTest : public testing::Test {
protected:
    // Starts the app, or quits and starts it again on the same data, and waits for the menu.
    Driver& Start(const std::string& edition = "English");
    void Quit() { driver.reset(); }

    // Starts the app if need be, opens a tile and answers its game.
    template <class Game = BaseSessionedGameManager>
    Game& Open(const std::string& productId) {
        (driver ? *driver : Start()).Open(productId);
        return Running<Game>();
    }
    template <class Game = BaseSessionedGameManager>
    Game& Running() const {
        return *Ref<Game>(Scenes().FindWithTag<Game>(BaseSessionedGameManager::TAG));
    }
    MainGameManager& Shell() const { return *MainGameManager::Instance; }

    void Wait(float seconds) { driver->Wait(seconds); }
    void Await(const std::string& what, const std::function<bool()>& condition, float limit = 60);

    // Each waits until a target of that name can be reached.
    Seen Target(const std::string& name);
    void Tap(const std::string& name) { driver->Tap(Target(name).Center()); }
    void Tap(const Object& object) { driver->Tap(PixelOf(object)); }

    bool CanPress(const std::string& name) const;
    bool ShowsText(const std::string& text) const;
    bool ShowsPicture(const std::string& name) const;
    bool HasHeard(const std::string& clip) const;
    static Vec2 PixelOf(const Object& object);

    // From the start page to a game by taps and drags alone.
    void OpenByTaps(const std::string& productId);
    // The same up to the tap, for a tile that may not open.
    void TapTile(const std::string& productId);
    // Drags the menu's column until the tile is in sight.
    void ScrollToTile(const std::string& productId);

    void AwaitEndScreen() { Target("restart"); }
    // Waits until the progress bar shows that many rounds won of all, and checks that it stands at the
    // top centre, large enough to be seen.
    void AwaitProgress(int won, int rounds);
    // Holds the back button of a game until the menu is there.
    void LeaveGame();

    // Answers the parental gate's sum.
    void PassGate();

    // Starts the app if need be, and makes a new child the one who plays; answers the profile's id.
    std::string AddChild(const std::string& name = "Mia");
    // Starts the edition and, by taps, its language `code`; then, where the edition keeps statistics, makes
    // a child whose plays are kept (as a guest's, where children belong to an account). Tells whether it did.
    bool StartWithChild(const std::string& edition, const std::string& code);
    // The plays in the active child's statistics file, newest first.
    Kuvo::Profile::GameSessions FiledSessions() const;
    // The one play that the statistics file holds, which must have ended finished; null, with a failure,
    // when there is not just one.
    std::shared_ptr<Kuvo::Profile::GameSession> OneFinishedPlay() const;
    // The same, once the game is left.
    std::shared_ptr<Kuvo::Profile::GameSession> LeaveWithOneFinishedPlay();
    // Leaves the game and finds in the statistics one finished play of that many rounds, with no mistake.
    void ExpectOnePlayWithoutMistakes(int rounds);

    bool skipsTutorial = true;
    TemporaryFolder data;
    LogRecorder log;
    AppOptions options;  // Set before Start for another seed, size or settings file.
    std::unique_ptr<Driver> driver;
};
