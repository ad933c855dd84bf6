/*
 * Drives the app by queueing input and then running frames, so that an input call returns with its
 * effect already handled. Everything that runs a frame ends in Advance, whether it is the single
 * frame after an input or the many of a wait. Meanwhile callbacks and the log listener append to
 * the driver's lists, which keep growing until a Take call empties them.
 */
#include "drive/Driver.h"

#include <fstream>

#include "engine/draw/Screenshot.h"
#include "platform/AnalyticsClient.h"
#include "platform/ScriptedDesktop.h"

namespace {

// 0 seconds gives 0 frames; a caller that needs at least one, as Drag does, sees to that itself.
int FramesIn(float seconds) {
    return Round(seconds * Clock::FRAMES_PER_SECOND);
}

}  // namespace

Driver::Driver(const AppOptions& options) : app(options) {
    app.engine.audio.clipStarted.Add([this](const Voice& voice) {
        heard.push_back({voice.clip.Name(), voice.clip.Words(), Time::Now(), voice.length,
                         voice.playback.volume * app.engine.audio.masterVolume});
    });
    PerRun<AnalyticsClient>().eventLogged.Add(
        [this](const std::string& name, const std::string& parameter, const AnalyticsClient::Value& value) {
            logged.push_back({name, parameter, value});
        });
    // Comes after both subscriptions, so that sounds and events of the first frame are already
    // recorded.
    Step();
}

// Whoever drives may have changed the app between frames, so the first frame after them never rests.
void Driver::Step() {
    app.engine.Stir();
    Advance();
}

void Driver::Advance() {
    // The runner replaces the engine's step entirely: one that doesn't call it leaves the app
    // standing still.
    if (frameRunner) return frameRunner();
    app.engine.Step();
}

void Driver::Wait(float seconds) {
    // Only the first frame is kept from resting; the later ones may rest if nothing is due.
    app.engine.Stir();
    for (int frames = FramesIn(seconds); frames > 0; --frames) Advance();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limit) {
    constexpr int FRAMES_BETWEEN_LOOKS = 6;
    app.engine.Stir();
    for (int frames = FramesIn(limit); frames > 0; --frames) {
        // The condition is looked at when the number of frames left divides by 6. With 62 frames,
        // two run before the first look at 60, and the last look comes after the loop. A condition
        // may therefore act as well as test, with frames in between for its action to show.
        if (frames % FRAMES_BETWEEN_LOOKS == 0 && condition()) return true;
        Advance();
    }
    return condition();
}

void Driver::Down(Vec2 pixel, int finger) {
    app.engine.input.QueueDown(finger, pixel);
    Step();
}

void Driver::Move(Vec2 pixel, int finger) {
    app.engine.input.QueueMove(finger, pixel);
    Step();
}

void Driver::Up(int finger) {
    app.engine.input.QueueUp(finger);
    Step();
}

void Driver::Tap(Vec2 pixel) {
    Hold(pixel, 0);
}

// Down and Up each run a frame of their own, so even a hold of 0 seconds is seen as pressed before
// it is lifted.
void Driver::Hold(Vec2 pixel, float seconds) {
    Down(pixel);
    Wait(seconds);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    // At least one move, or a very short drag would lift the finger where it began. Down has
    // already covered the start, so 4 frames go to 0.25, 0.5, 0.75 and 1 of the way, ending
    // exactly on `to`.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Up();
}

void Driver::Type(std::string_view text) {
    app.engine.input.Type(text);
    Step();
}

void Driver::Press(Key key) {
    app.engine.input.Press(key);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test brings out a full disk here; the destructor would swallow that
    // error. A file that couldn't be opened fails here too.
    if (!(out << TakeScreenshot()->EncodePng()).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::string Driver::SceneName() const {
    return app.engine.world.Active().name;
}

void Driver::NoteProblem(Log::Level level, std::string_view line) {
    // Shared with TakeProblems, so a line logged on another thread can't change the list while it
    // is being taken.
    const std::scoped_lock lock(problemsMutex);
    if (level == Log::Level::Problem) problems.emplace_back(line);
}

std::vector<std::string> Driver::TakeOpened() {
    const auto* desktop = dynamic_cast<const ScriptedDesktop*>(app.platform.desktop.get());
    if (!desktop) return {};
    const std::vector<std::string>& links = desktop->openedLinks;
    // The desktop's list is left as it is and only the position moves on: with 2 links taken and 3
    // there, this returns the third and remembers 3. It relies on that list never shrinking.
    return {links.begin() + static_cast<std::ptrdiff_t>(std::exchange(openedTaken, links.size())),
            links.end()};
}

std::vector<std::string> Driver::TakeProblems() {
    const std::scoped_lock lock(problemsMutex);
    return std::exchange(problems, {});
}
