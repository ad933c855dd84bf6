#pragma once

#include <filesystem>
#include <random>

#include "drive/Driver.h"
#include "engine/draw/Compositor.h"
#include "engine/draw/Raster.h"

// What a monkey has done so far.
struct MonkeyTally {
    long events = 0;      // Input events, as the platform would deliver them.
    int gamesOpened = 0;  // Times a game came on the screen, however it was started.
    int backOuts = 0;     // Games left by holding the back button.
    int opens = 0;        // Games started from the menu in one go, as the driver's `open` does.
};

// A toddler's hands: random taps, drags, holds, up to five fingers, keys and typing, with the app now and
// then paused and handed odd links and recordings. A roaming monkey also holds the back button long
// enough to leave a game, and starts others from the menu. It has its own seed, so that it doesn't
// disturb the game's chance, and the same seed repeats the same run.
class Monkey {
public:
    static constexpr int FINGERS = 5;

    Monkey(Driver& driver, unsigned seed);
    ~Monkey();

    // A window size from 320x240 to 2400x1080 for that seed.
    static Vec2 WindowSize(unsigned seed);

    bool sparesBackButton = false;
    bool pauses = true;
    bool roams = false;

    // From now on draws each frame that is not paused, as a screen would, so that what only drawing does
    // is shaken too: pictures rasterised on their own thread, the caches that hold them.
    void DrawEachFrame();

    // One gesture, and a moment's rest after it. Answers how many input events that was.
    int Act();
    // Takes every finger off the screen.
    void LetGo();

    const MonkeyTally& Tally() const { return tally; }

private:
    int Gesture(Vec2 spot);
    int Wander();
    int Fingers(Vec2 spot, float kind);
    int Disturb(Vec2 spot, float kind);
    int LeaveGame();
    int OpenAnyGame();
    int HandOddRecording();
    void CountGames();
    Vec2 PickSpot();
    Vec2 Anywhere();
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[chance() % std::size(list)];
    }

    Driver& driver;
    std::mt19937 chance;
    std::filesystem::path recordings;
    MonkeyTally tally;
    std::unique_ptr<Raster> screen;
    Compositor compositor;
    const void* lastGame = nullptr;
};
