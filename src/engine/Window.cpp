/*
 * Connects the engine to SDL: a window surface to draw on, an audio callback and the event queue.
 * Run steps the engine by the steady clock, draws when something changed, and sleeps in
 * WaitForEvents, which hands events through Handle to the engine's input. Each event also stirs
 * the engine, so the next frame is a whole one. Drawing goes through the compositor, which paints
 * into the window's own pixels and answers which areas to show. Sound is mixed on SDL's audio
 * thread, while the rest happens on the thread that calls Run.
 */
#include "engine/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/draw/RasterCache.h"
#include "engine/draw/Stage.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / Clock::FRAMES_PER_SECOND);
// After a longer stall the game falls behind instead of racing to catch up.
constexpr int MAX_STEPS_PER_DRAW = 6;
// A resting engine still looks at the clock this often, and steps no more frames than this at a time.
constexpr std::int64_t MAX_REST_FRAMES = Clock::FRAMES_PER_SECOND;
constexpr int AUDIO_BUFFER_FRAMES = 1024;
constexpr int MOUSE_FINGER = 0;
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
};

// Needs a video system that has started, since SDL names no driver before that; the constructor
// therefore tests SDL_Init first.
bool IsVideoDriver(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

// Runs on SDL's audio thread. The size comes in bytes and is passed on as a count of floats over
// all channels: 8192 bytes are 2048 floats, or 1024 stereo frames.
void FillAudioBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

Window::Window(Engine& engine, const std::string& title, bool fullscreen) : engine(engine) {
    // Otherwise SDL would also report a touch as a mouse press, and one tap would be queued as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // By default SDL asks an X11 window manager to switch compositing off for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The offscreen and dummy drivers start without an error but show nothing, so they count as no
    // display. SDL is closed here because a constructor that throws gets no destructor call.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsVideoDriver("offscreen") || IsVideoDriver("dummy")) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // Shared memory takes just the changed rectangles; the other way copies a whole texture.
    if (IsVideoDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Vec2 size = engine.world.screenSize;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Round(size.x),
                              Round(size.y),
                              SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 480, 320);
    // Connected before a device is open; OpenAudio takes this back if it finds none.
    engine.audio.ConnectOutput();
}

Window::~Window() {
    // Closed first, since its callback reads the engine's mixer from another thread. The engine
    // has to outlive the window for the same reason.
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::OpenAudio() {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioEffect::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioEffect::CHANNELS;
    wanted.samples = AUDIO_BUFFER_FRAMES;
    wanted.callback = FillAudioBuffer;
    wanted.userdata = &engine.audio;
    // With no changes allowed, SDL converts to the device's own format, so the callback can count
    // on floats at the wanted rate. If either call fails, the device stays 0 and both cases end in
    // the warning below.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // A device opens paused, and this starts the callback.
    if (audioDevice) return SDL_PauseAudioDevice(audioDevice, 0);
    Log::Warning("no sound device, running silent: {}", SDL_GetError());
    engine.audio.DisconnectOutput();
}

// Steps the frames that are due by the clock, as many resting ones as the time holds but only a few whole
// ones, draws only after a frame that did not rest, and then sleeps until the next frame is due, or
// while the engine rests until its next timer or until something stirs it.
void Window::Run() {
    engine.Step();
    Draw();
    Log::Info("The first picture is on the screen");
    OpenAudio();  // After the first picture: a sound server can take its time.
    // Lets other code break the sleep below through the event queue, which SDL allows from any
    // thread.
    SetMainThreadWaker(PushWakeEvent);
    auto nextStep = SteadyClock::now();
    while (!isClosing) {
        if (engine.IsPaused()) {
            WaitForEvents(std::nullopt);
            // Time spent paused is not owed: without this the loop would try to catch up on it
            // after the resume.
            nextStep = SteadyClock::now();
            continue;
        }
        bool changed = false;
        // Resting frames are cheap, so they have the larger limit; whole ones stop at six, even if
        // more are due.
        for (int whole = 0, all = 0;
             nextStep <= SteadyClock::now() && whole < MAX_STEPS_PER_DRAW && all < MAX_REST_FRAMES;
             nextStep += FRAME, ++all) {
            engine.Step();
            if (!engine.Rested()) ++whole, changed = true;
        }
        // Forgives what the loop could not catch up on, down to one frame. At 60 frames a second,
        // a stall of 1 s gets six whole steps, about 0.1 s, and the other 0.9 s is dropped.
        nextStep = std::max(nextStep, SteadyClock::now() - FRAME);
        // An awaited raster forces a picture even if each step rested, and below it sets the rest
        // to 0, so the loop looks again at the next frame.
        const bool awaited = PerRun<RasterCache>().TakeAwaited();
        const bool draws = changed || awaited || compositor.IsInvalid();
        if (draws) Draw();
        ++wakes.count;
        wakes.draws += draws ? 1 : 0;
        if (wakes.isTold && SteadyClock::now() - wakes.since >= std::chrono::seconds(1)) {
            Log::Info("the window woke {} times in a second and drew {} pictures", wakes.count, wakes.draws);
            // The counts are not named here and so start again at 0.
            wakes = {.isTold = true, .since = SteadyClock::now()};
        }
        const std::int64_t rest = awaited ? 0 : engine.FramesOfRest();
        // The rested frames are made up for after the sleep: with a rest of 29, the loop wakes 29
        // frames after nextStep and then runs 30 steps, the last of them the one that had
        // something due. The cap keeps INT_MAX from becoming a sleep of months.
        const auto wakeAt = nextStep + FRAME * std::min<std::int64_t>(rest, MAX_REST_FRAMES);
        // A time already past must become 0, because -2 ms would reach SDL as a negative timeout,
        // which waits forever.
        WaitForEvents(std::max(std::chrono::nanoseconds(0), wakeAt - SteadyClock::now()));
    }
    // After Run nobody waits for the wake event, and SDL may be closed soon.
    SetMainThreadWaker(nullptr);
}

void Window::PushWakeEvent() {
    // Handle has no case for this type; its whole effect is to end the wait and stir the engine.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

void Window::WaitForEvents(std::optional<std::chrono::nanoseconds> patience) {
    SDL_Event event;
    // Rounded up, so 0.4 ms waits 1 ms; rounded down it would be 0, and the loop would spin until
    // the frame is due. No patience gives -1, SDL's wait without a limit.
    const int milliseconds =
        patience ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*patience).count()) : -1;
    // Sleeps for the first event, then empties the queue without waiting, so a burst of events is
    // handled before the next step.
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
        engine.input.Stir();
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    InputSystem& input = engine.input;
    switch (event.type) {
        case SDL_QUIT:
            // SDL also sends this for an interrupt or terminate signal. Run notices it at the top
            // of its next pass.
            isClosing = true;
            break;
        case SDL_WINDOWEVENT:
            return HandleWindowChange(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            // Mouse positions need no scaling, because Draw keeps the world's screen size equal to
            // the surface in pixels.
            if (event.button.button == SDL_BUTTON_LEFT)
                input.QueueDown(MOUSE_FINGER, Vec2(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueueUp(MOUSE_FINGER);
            break;
        case SDL_MOUSEMOTION:
            return input.QueueMove(MOUSE_FINGER, Vec2(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of a wheel step that a touchpad sends.
            return input.Scroll(Vec2(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_TEXTINPUT:
            return input.Type(event.text.text);
        case SDL_KEYDOWN:
            return HandleKey(event);
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Falls through because a window that comes back needs a full picture too, and an
            // invalid compositor makes Run draw even while the engine rests.
            SetPaused(false);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return compositor.Invalidate();
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // Finger ids are 64 bits wide; the low 24 fit an int, and the 1 keeps them apart from the
    // mouse. Id 0 becomes 1, and 0x1000005 becomes 6.
    const int finger = MOUSE_FINGER + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
    // SDL gives touches as shares of the window: 0.5, 0.5 in 1280 by 720 is 640, 360.
    const Vec2 at = Vec2{event.tfinger.x, event.tfinger.y} * engine.world.screenSize;
    if (event.type == SDL_FINGERDOWN) engine.input.QueueDown(finger, at);
    if (event.type == SDL_FINGERMOTION) engine.input.QueueMove(finger, at);
    if (event.type == SDL_FINGERUP) engine.input.QueueUp(finger);
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    for (const auto& [code, key] : KEYS) {
        if (code == pressed.sym) engine.input.Press(key);
    }
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        // SDL allocates this text, so it has to go back through SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        engine.input.Type(pasted.get());
    }
}

void Window::SetPaused(bool paused) {
    engine.SetPaused(paused);
    // Keeps the callback from asking for sound during the pause, and starts it again on the
    // resume.
    if (audioDevice) SDL_PauseAudioDevice(audioDevice, paused);
    // With no device, the audio layer would go on looking for one several times a second, for nothing, and
    // the pause is when an app's every wake counts. Stopping it waits out its thread's sleep, so not at start.
    if (paused && !audioDevice && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Window::Draw() {
    // Fetched for each picture, as a resize makes the former surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // Cairo's RGB24 takes four bytes a pixel, with one unused, so a surface of another depth
    // cannot be shared with it.
    if (!surface || surface->format->BytesPerPixel != 4)
        throw std::runtime_error("the display needs 24-bit colour");
    const Vec2 size(surface->w, surface->h);
    // The new size is stored before the draw items are collected, so they are gathered for the
    // window as it is now.
    if (std::exchange(engine.world.screenSize, size) != size) compositor.Invalidate();

    // Cairo paints straight into SDL's pixels and does not own them, so this wrapper must not
    // outlive the surface; it ends with the function.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> target(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                            surface->w, surface->h, surface->pitch),
        cairo_surface_destroy);
    std::vector<SDL_Rect> changed;
    for (const Rect& area : compositor.Update(target.get(), size, CollectDrawItems(false))) {
        changed.push_back({Round(area.min.x), Round(area.min.y), Round(area.Size().x), Round(area.Size().y)});
    }
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
}
