#pragma once

#include <mutex>
#include <variant>

#include "app/App.h"
#include "drive/Sight.h"

struct GameSettings;

struct Heard {
    std::string clip;
    std::string text;  // The words of a spoken clip.
    double at = 0;     // When it began, in game time.
    float length = 0;  // Seconds.
    float volume = 0;  // As it began, with the app's whole volume.
};

struct Logged {
    std::string name;
    std::string parameter;  // Empty for an event without one.
    std::variant<std::string, int> value;
};

// The real app, headless on a virtual clock, driven as a finger would drive it. Positions are window
// pixels. Each input call runs the frame that handles it.
class Driver {
public:
    explicit Driver(const AppOptions& options);

    // When set, runs each frame in the driver's place: to draw or to time it.
    std::function<void()> frameRunner;

    void Wait(float seconds);
    // Runs until the condition holds; false if it still doesn't after `limit` seconds of game time.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 60);

    void Down(Vec2 pixel, int finger = 0);
    void Move(Vec2 pixel, int finger = 0);
    void Up(int finger = 0);
    void Tap(Vec2 pixel);
    void Hold(Vec2 pixel, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
    void Type(std::string_view text);
    void Press(Key key);

    void Shot(const std::filesystem::path& file) const;
    std::string SceneName() const;

    // These two hold what happened since they were last taken.
    std::vector<Heard> TakeHeard() { return std::exchange(heard, {}); }
    const std::vector<Heard>& HeardSoFar() const { return heard; }
    // The analytics events logged since this was last called.
    std::vector<Logged> TakeLogged() { return std::exchange(logged, {}); }
    std::vector<std::string> TakeProblems();
    // The links handed to the desktop.
    std::vector<std::string> TakeOpened();

    // Waits for the menu, skipping the first start's tutorial.
    void PassTutorial();
    // The tiles that the current language shows.
    std::vector<GameSettings*> Games() const;
    // The level of its rating if that shows the tile, else the first that does.
    static int LevelOfTile(const GameSettings& game);
    // From the tutorial or the menu, starts a game as its tile would when unlocked, and waits until it is
    // shown.
    void Open(const std::string& productId);

private:
    void Step();
    // Runs one frame as it comes, at rest if nothing is due.
    void Advance();
    void NoteProblem(Log::Level level, std::string_view line);

    std::vector<Heard> heard;
    std::vector<Logged> logged;
    std::size_t openedTaken = 0;
    std::mutex problemsMutex;
    std::vector<std::string> problems;
    Log::Listener listener{[this](Log::Level level, std::string_view line) { NoteProblem(level, line); }};

public:
    App app;  // Last, so that it ends while all of the above still works.
};
