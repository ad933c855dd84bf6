/*
 * Drives the parts of the engine through one frame at a time and decides whether a frame can be
 * skipped. Step first asks CanRest; a resting frame moves just the clocks and the sound on, a
 * whole one runs the scenes in a fixed order. FramesOfRest tells a caller how long it may sleep,
 * and Unrest puts the same conditions into words. The constructor registers the engine in a
 * file-wide pointer, which the free functions below read.
 */
#include "engine/Engine.h"

#include <dlfcn.h>
#include <malloc.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/input/Collider.h"

namespace {

Engine* current = nullptr;

// Pictures, video frames and sound are large and live for a screen or two. Left to itself, the allocator
// raises this bar after each of them is freed, then keeps the next ones in pages that it seldom hands back.
constexpr int OWN_PAGES_FROM_BYTES = 256 << 10;

}  // namespace

Engine::Engine(const Options& options) : runtime(options.seed), assets(options.contentFolder) {
    // A threshold set by hand also stops the allocator from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
    runtime.clock.isVirtual = options.virtualClock;
    tellsUnrest = std::getenv("KUVO_TELL_UNREST") != nullptr;
    world.screenSize = options.screenSize;
    current = this;
}

Engine::~Engine() {
    // The pointer is cleared last, so components that are told of the end can still reach the
    // engine through Scenes() or Input().
    Quit();
    runtime.Shutdown();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no Engine exists");
    return *current;
}

std::filesystem::path Engine::FindContentFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Beside the program, beside its build folder, or where the package puts it.
    for (const std::filesystem::path& folder :
         {programFolder / "content", programFolder.parent_path() / "content",
          programFolder.parent_path() / "share/kuvo/content"}) {
        if (std::filesystem::exists(folder)) return folder;
    }
    // Nothing was found, yet a path is still answered, so the caller must be ready for a folder
    // that does not exist.
    return programFolder.parent_path() / "content";
}

void Engine::Step() {
    if (paused) {
        // The frame count stands still here, and moving the start by one frame's length lets the
        // calendar go on without it.
        runtime.clock.startedAt += std::chrono::microseconds(1'000'000 / Clock::FRAMES_PER_SECOND);
        return;
    }
    runtime.BeginFrame();
    if (tellsUnrest && runtime.clock.frame % Clock::FRAMES_PER_SECOND == 0) {
        std::string reasons;
        for (const auto& [reason, frames] : std::exchange(unrestTally, {}))
            reasons += fmt::format(" {} in {};", reason, frames);
        Log::Info("rested {} of the last {} frames;{}", std::exchange(restedFrames, 0),
                  Clock::FRAMES_PER_SECOND, reasons);
    }
    if ((rested = CanRest())) {
        ++restedFrames;
        // Uses up the fixed steps without running them. Otherwise they would pile up and all run
        // in the first whole frame after the rest.
        for (unsimulatedTime += runtime.clock.delta; unsimulatedTime >= FIXED_STEP;
             unsimulatedTime -= FIXED_STEP) {
        }
        audio.Advance(static_cast<float>(Clock::FRAME));
        return;
    }
    if (tellsUnrest) {
        const std::string reasons = Unrest();
        // Each reason has the form " name;", so " input; physics;" is cut into "input" and
        // "physics".
        for (std::size_t start = 0, end; (end = reasons.find(';', start)) != std::string::npos;
             start = end + 1)
            ++unrestTally[reasons.substr(start + 1, end - start - 1)];
    }
    world.AdvanceLoads();
    world.RunFirstFrames();
    for (unsimulatedTime += runtime.clock.delta; unsimulatedTime >= FIXED_STEP;
         unsimulatedTime -= FIXED_STEP) {
        world.RunFixedUpdates();
        fixedStep.Raise();
    }
    input.Process();
    world.RunUpdates();
    runtime.scheduler.RunDue(runtime.clock);
    world.RunAnimators();
    Collider::UpdateTriggers();
    world.RunLateUpdates();
    world.DestroyDoomed();
    audio.Advance(static_cast<float>(Clock::FRAME));
}

bool Engine::CanRest() const {
    // A condition added here needs its words in Unrest, or the log will show frames that did not
    // rest for no reason.
    return !runtime.scheduler.IsAnyDue(runtime.clock) && input.IsIdle() && !fixedStep.HasListeners() &&
           !Collider::AnyContact() && world.IsAtRest();
}

std::int64_t Engine::FramesOfRest() const {
    // After a frame that ran, what it left may already be at rest, as a sway is once it has taken its pose.
    if (!rested && !CanRest()) return 0;
    // The nearer of two limits wins: with a routine due at frame 130 and the clock at 100, 29
    // frames can rest.
    std::int64_t frames = INT_MAX;
    if (const auto due = runtime.scheduler.NextDueFrame(runtime.clock))
        frames = *due - runtime.clock.frame - 1;
    const double perFrame = Clock::FRAME * runtime.clock.scale;
    // An endless wake means that nothing waits, and a stopped game clock would never reach one and
    // would divide by zero. A wake 1 s ahead at 0.03 s a frame gives floor(33.3) - 1 = 32 frames.
    if (const float wake = world.NextWake(); std::isfinite(wake) && perFrame > 0) {
        // A frame early, as for the routines.
        const double frameOfWake = std::floor((wake - runtime.clock.time) / perFrame) - 1;
        frames = std::min<std::int64_t>(frames, static_cast<std::int64_t>(std::max(0.0, frameOfWake)));
    }
    return std::max<std::int64_t>(0, frames);
}

std::string Engine::Unrest() const {
    std::string reasons = world.Unrest();
    // The offset from the module's base stays the same from run to run, though the module may load
    // at another address.
    for (const void* code : runtime.scheduler.DueCode(runtime.clock)) {
        Dl_info place{};
        const bool isKnown = dladdr(code, &place) != 0 && place.dli_fname;
        reasons +=
            isKnown ? fmt::format(" a routine at {}+{:#x};",
                                  std::filesystem::path(place.dli_fname).filename().string(),
                                  static_cast<const char*>(code) - static_cast<const char*>(place.dli_fbase))
                    : std::string(" a routine;");
    }
    if (!input.IsIdle()) reasons += " input;";
    if (fixedStep.HasListeners()) reasons += " physics;";
    if (Collider::AnyContact()) reasons += " triggers;";
    return reasons;
}

void Engine::SetPaused(bool pause) {
    if (paused == pause) return;
    paused = pause;
    input.CancelTouches();
    world.NotifyPause(pause);
}

void Engine::Quit() {
    // Cleared directly, without telling the scenes of a resume, because a paused Step returns
    // before it reaches the scheduler.
    paused = false;
    world.Quit();
}

World& Scenes() {
    return Engine::Current().world;
}

InputSystem& Input() {
    return Engine::Current().input;
}

Mixer& Audio() {
    return Engine::Current().audio;
}

AssetIndex* AssetIndex::Current() {
    // Unlike Engine::Current(), this answers null when no engine exists.
    return current ? &current->assets : nullptr;
}
