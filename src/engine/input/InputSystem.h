#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"

enum class Key { Backspace, Delete, Enter, Tab, Escape, Left, Right, Up, Down, Home, End };

// A component that takes the keyboard while it has the focus.
class KeyboardHandler {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

// Turns what the window reports into callbacks, once a frame. The mouse is finger 0. A finger lands
// or lifts at most once in a frame, so that the shortest tap still spans one.
class InputSystem {
public:
    bool multiTouch = true;  // When off, further fingers are ignored while one is down.
    // Every key pressed, whether or not an object has the focus; raised before the focus hears it.
    Event<Key> keyPressed;

    // The first finger down; for games that poll.
    bool WasPressed() const { return wasPressed; }
    bool WasReleased() const { return wasReleased; }
    bool IsHeld() const { return isHeld; }
    Vec2 Pixel() const { return pixel; }
    Vec2 Position() const;  // In the active scene's world.

    // Oldest first. A touch stays listed through the frame in which it ends.
    const std::vector<Touch>& Touches() const { return touches; }

    // Gives the keyboard to the object's KeyboardHandler, or to none.
    void SetFocus(Object* object);
    Object* Focus() const { return focus && focus->IsActiveInTree() ? focus.Get() : nullptr; }

    // For the window and the test driver; positions are window pixels.
    void QueueDown(int finger, Vec2 at) { queue.push_back({Report::Down, finger, at}); }
    // Something outside a frame may have changed the scene: the next frame looks at everything.
    void Stir() { stirred = true; }
    void QueueMove(int finger, Vec2 at) { queue.push_back({Report::Move, finger, at}); }
    void QueueUp(int finger) { queue.push_back({Report::Up, finger, {}}); }
    void Scroll(Vec2 at, Vec2 notches);
    void Type(std::string_view text);
    void Press(Key key);

    void Process();
    // True when no finger is down and nothing was reported since the last frame.
    bool IsIdle() const { return queue.empty() && touches.empty() && !stirred && !wasPressed && !wasReleased; }
    // Lifts every finger without a click, as when the app loses the window.
    void CancelTouches();

private:
    struct Report {
        enum Kind { Down, Move, Up } kind;
        int finger;
        Vec2 at;
    };

    Touch* FindTouch(int finger);
    void Land(int finger, Vec2 at);
    void Lift(Touch& touch, bool cancelled);

    std::deque<Report> queue;
    std::vector<Touch> touches;
    Ref<Object> focus;
    int primaryFinger = 0;
    Vec2 pixel{};
    bool wasPressed = false;
    bool wasReleased = false;
    bool isHeld = false;
    bool stirred = false;
};

InputSystem& Input();
