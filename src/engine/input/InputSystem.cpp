/*
 * Queues pointer reports and turns them into touches once per Process, while scrolling, text and
 * keys are dispatched as they arrive. Process first drops the touches that ended earlier, then
 * continues those that remain, and lands new fingers last. The first finger down is the primary
 * one, which alone drives the polled state.
 */
#include "engine/input/InputSystem.h"

#include <map>

#include "engine/input/Dispatch.h"
#include "engine/input/HitTest.h"
#include "engine/scene/World.h"

Vec2 InputSystem::Position() const {
    return Scenes().Active().camera.ToWorld(pixel);
}

Touch* InputSystem::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

void InputSystem::Process() {
    wasPressed = wasReleased = stirred = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.HasEnded(); });

    // What each finger does in this frame: it lands, or else it moves and then perhaps lifts.
    struct Step {
        std::optional<Vec2> to;
        bool lands = false;
        bool lifts = false;
    };
    std::map<int, Step> steps;
    for (const Report& report : std::exchange(queue, {})) {
        Step& step = steps[report.finger];
        // Once a finger has landed or lifted, its later reports wait for the next frame in their
        // order. Down, Up, Down arriving together thus land, lift and land again over three
        // frames. Before that, moves merge and the last position wins.
        if (step.lands || step.lifts) {
            queue.push_back(report);
        } else if (report.kind == Report::Up) {
            step.lifts = true;
        } else {
            step.to = report.at;
            // A Down for a finger that is already listed counts as a move, so a finger never has
            // two touches.
            step.lands = report.kind == Report::Down && !FindTouch(report.finger);
        }
    }
    for (Touch& touch : touches) {
        const Step& step = steps[touch.finger];
        if (isHeld && touch.finger == primaryFinger) pixel = step.to.value_or(pixel);
        // A finger without a report continues at its old pixel, since held objects are told every
        // frame.
        touch.Continue(step.to.value_or(touch.pixel));
        if (step.lifts) Lift(touch, false);
    }
    for (const auto& [finger, step] : steps) {
        // If the primary finger lifted above, a finger landing here becomes the new primary in the
        // same frame.
        if (step.lands) Land(finger, *step.to);
    }
}

void InputSystem::Land(int finger, Vec2 at) {
    if (isHeld && !multiTouch) return;
    if (!isHeld) {
        primaryFinger = finger;
        pixel = at;
        isHeld = wasPressed = true;
    }
    const Ref<Object> focused = focus;
    Touch& touch = touches.emplace_back(finger, at);
    touch.Begin();
    // Pressing anything but the focused object takes the focus away, unless a callback in Begin
    // has just changed it; that choice stands.
    if (focus == focused && touch.Target() != focus.Get()) SetFocus(nullptr);
}

void InputSystem::Lift(Touch& touch, bool cancelled) {
    // A callback may have cancelled the touch already, and it must not end twice.
    if (touch.HasEnded()) return;
    if (isHeld && touch.finger == primaryFinger) {
        isHeld = false;
        wasReleased = true;
    }
    touch.End(cancelled);
}

void InputSystem::CancelTouches() {
    // Without this, a queued Down would still land in the next frame.
    queue.clear();
    for (Touch& touch : touches) Lift(touch, true);
}

void InputSystem::Scroll(Vec2 at, Vec2 notches) {
    stirred = true;
    const std::vector<Hit> hits = HitsAt(at);
    if (hits.empty()) return;
    const Vec2 world = hits.front().object->GetScene().camera.ToWorld(at);
    const PointerEvent event{.position = world, .pressPosition = world, .delta = notches, .scroll = notches};
    const auto wants = [&event](DragHandler* handler) { return handler->WantsDrag(event); };
    for (Object* object = hits.front().object; object; object = object->Parent()) {
        if (std::ranges::any_of(HandlersOf<DragHandler>(object), wants)) {
            return Dispatch(object, &DragHandler::OnScroll, event);
        }
    }
}

void InputSystem::SetFocus(Object* object) {
    if (focus.Get() == object) return;
    // The focus changes before the old handlers hear of it, so one that asks for the focus sees
    // the new state.
    for (KeyboardHandler* handler : HandlersOf<KeyboardHandler>(std::exchange(focus, object).Get())) {
        Guarded("losing the focus", [handler] { handler->OnFocusLost(); });
    }
}

void InputSystem::Type(std::string_view text) {
    stirred = true;
    Dispatch(Focus(), &KeyboardHandler::OnText, text);
}

void InputSystem::Press(Key key) {
    stirred = true;
    keyPressed.Raise(key);
    // The focus is read after the event, so a listener that moves it also redirects this key.
    Dispatch(Focus(), &KeyboardHandler::OnKey, key);
}
