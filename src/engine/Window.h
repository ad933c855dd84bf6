#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Compositor.h"

class Engine;
struct SDL_Window;
union SDL_Event;

// Shows an Engine in a resizable window, feeds it the mouse, fingers and keys, and plays its sound.
class Window {
public:
    // Throws std::runtime_error, with a line fit to show, when there is no display.
    Window(Engine& engine, const std::string& title, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Steps and draws in real time until the window is closed or the process is told to end.
    void Run();
    // Draws what changed since the last call and puts it in the window.
    void Draw();

private:
    void OpenAudio();
    // Handles the events that come within that time, or forever until one comes.
    void WaitForEvents(std::optional<std::chrono::nanoseconds> patience);
    static void PushWakeEvent();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void SetPaused(bool paused);

    Engine& engine;
    SDL_Window* window = nullptr;
    std::uint32_t audioDevice = 0;
    Compositor compositor;
    bool isClosing = false;
    // Told with what keeps the engine awake, once a second.
    struct {
        bool isTold = std::getenv("KUVO_TELL_UNREST") != nullptr;
        std::chrono::steady_clock::time_point since;
        int count = 0;
        int draws = 0;
    } wakes;
};
