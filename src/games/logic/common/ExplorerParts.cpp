/*
 * Lays out and animates the shared pieces of the explorer games: sliding boxes, tappable cards and
 * raising buttons. Each builder adds an Animator whose states move the object, and the games steer
 * it only through booleans, integers and triggers. Rest heights are read from the object while
 * building, so it must be in its final place beforehand. The cards also rely on a fixed child
 * order, which BodyOf and PictureOf follow to find the parts again.
 */
#include "games/logic/common/ExplorerParts.h"

#include "framework/kit/Kit.h"
#include "framework/ui/ClickableButtonSound.h"

namespace ExplorerParts {

namespace {

// With cards 80 wide this leaves a gap of 12 between neighbours.
constexpr float PLACE_STEP = 92;
constexpr float BUTTONS_Y = -68;
constexpr float BUTTON_STEP = 64;
constexpr float AWAY_DEPTH = 280;  // Below the rest place: out of sight at every screen shape.
constexpr float SLIDE_IN_TIME = 0.5f;
constexpr float SLIDE_OUT_TIME = 0.35f;
constexpr float TAP_TIME = 0.7f;
constexpr float BREATH_TIME = 1.6f;
constexpr float PICTURE_SHARE = 0.78f;  // Of the card.

}  // namespace

Vec2 PlaceInBox(int place) {
    // Places 0, 1 and 2 get x = -92, 0 and 92, relative to the box.
    return {PLACE_STEP * static_cast<float>(place - 1), 0};
}

Vec2 ButtonPlace(int number) {
    // Subtracting 1.5 centres four buttons under the box: numbers 0 to 3 land at x = -70, -6, 58
    // and 122.
    return {BOX_AT.x + BUTTON_STEP * (static_cast<float>(number) - 1.5f), BUTTONS_Y};
}

Animator& AddSlidingContainer(Object& container) {
    // Read before the container is moved away. A box at y = 16 starts at -264 and comes back to
    // 16; a second call on the same container would take -264 for its rest height.
    const float restY = container.position.y;
    const Property height = Prop::Y(container);
    container.position.y = restY - AWAY_DEPTH;
    auto& animator = container.Add<Animator>();
    animator.AddState("away").To(height, restY - AWAY_DEPTH).OnTrigger("switchState", "arriving");
    // The trigger also works in mid-slide, so a box that is switched again turns round without
    // first reaching its end.
    animator.AddState("arriving", SLIDE_IN_TIME)
        .To(height, restY, Ease::Back)
        .OnTrigger("switchState", "leaving")
        .Then("here");
    animator.AddState("here").To(height, restY).OnTrigger("switchState", "leaving");
    animator.AddState("leaving", SLIDE_OUT_TIME)
        .To(height, restY - AWAY_DEPTH, Ease::In)
        .OnTrigger("switchState", "arriving")
        .Then("away");
    return animator;
}

// The tap animations, one of which "clickAnim" picks, lead to a gentle breathing while the thing is
// the current one.
Animator& AddThingMotion(Object& body) {
    const Property scale = Prop::Scale(body), turn = Prop::Rotation(body), height = Prop::Y(body);
    auto& animator = body.Add<Animator>();
    animator.AddState("idle")
        .To(scale, 1)
        .To(turn, 0)
        .To(height, 0)
        .OnBool("isActive", true, "chosen")
        .OnBool("isDown", true, "down");
    animator.AddState("down", 0.08f)
        .To(scale, 0.92f)
        .OnBool("isActive", true, "chosen")
        .OnBool("isDown", false, "idle");
    // A junction with no motion of its own. "clickAnim" has to be set before "isActive" or
    // "trigger" leads here; a value other than 1 to 3 goes straight to "current".
    animator.AddState("chosen")
        .OnInteger("clickAnim", 1, "hop")
        .OnInteger("clickAnim", 2, "wiggle")
        .OnInteger("clickAnim", 3, "twirl")
        .Then("current");
    // Each tap animation ends at scale 1.1, where the breathing of "current" begins, so the size
    // does not jump between them.
    animator.AddState("hop", TAP_TIME)
        .Animate(height, {0, 9, 0, 3, 0})
        .Animate(scale, {1, 1.15f, 1.1f, 1.12f, 1.1f})
        .OnBool("isActive", false, "idle")
        .Then("current");
    animator.AddState("wiggle", TAP_TIME)
        .Animate(turn, {0, 10, -10, 7, -4, 0})
        .Animate(scale, {1, 1.14f, 1.1f})
        .OnBool("isActive", false, "idle")
        .Then("current");
    animator.AddState("twirl", TAP_TIME)
        .Animate(turn, Curve::Keyed({{0, 0}, {0.8f, -360}, {1, -360}}))
        .Animate(scale, {1, 0.9f, 1.16f, 1.1f})
        .OnBool("isActive", false, "idle")
        .Then("current");
    // "trigger" replays a tap animation on the thing that is already current, without "isActive"
    // having to drop first.
    animator.AddState("current", BREATH_TIME)
        .Animate(scale, {1.1f, 1.14f, 1.1f})
        .To(turn, 0)
        .To(height, 0)
        .Loop()
        .OnTrigger("trigger", "chosen")
        .OnBool("isActive", false, "idle");
    return animator;
}

Button& AddThing(Object& parent, std::string name, Vec2 size, Picture picture) {
    Object& holder = parent.AddChild(std::move(name), {.size = size});
    holder.Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS + 4, Kit::LIP);
    // The body must stay the holder's first child and the picture the body's first, since BodyOf
    // and PictureOf go by index.
    Object& body = holder.AddChild("body", FILL);
    AddThingMotion(body);
    Sprite& shown = Kit::Image(body, std::move(picture), {.stretch = Vec2{PICTURE_SHARE}});
    UNMET.ApplyTo(shown.object());
    auto& button = holder.Add<Button>();
    button.pressedScale = 1;  // The body sinks instead, while "isDown".
    button.onDown.Add(&holder.Add<ClickableButtonSound>(), &ClickableButtonSound::PlayBubblePop);
    return button;
}

Animator& BodyOf(Object& thing) {
    return thing.Child(0).Get<Animator>();
}

Sprite& PictureOf(Object& thing) {
    return thing.Child(0).Child(0).Get<Sprite>();
}

std::map<std::string, Word> WordsById() {
    std::map<std::string, Word> byId;
    // The key is copied before the word is moved from, as a pair builds its first member first. Of
    // two words with one id, the first is kept.
    for (Word& word : WordTable::All()) byId.emplace(word.id, std::move(word));
    return byId;
}

Animator& AddRaisingMotion(Object& button) {
    const Property scale = Prop::Scale(button), height = Prop::Y(button);
    const float restY = button.position.y;
    constexpr float RAISE = 5;
    auto& animator = button.Add<Animator>();
    animator.AddState("resting", 0.2f)
        .To(scale, 1, Ease::Back)
        .To(height, restY)
        .OnBool("isDown", true, "pressed")
        .OnBool("isActive", true, "raised");
    animator.AddState("pressed", 0.06f).To(scale, 0.9f).OnBool("isDown", false, "resting");
    animator.AddState("raised", 0.3f)
        .To(scale, 1.12f, Ease::Back)
        .To(height, restY + RAISE)
        .OnBool("isDown", true, "raised pressed")
        .OnBool("isActive", false, "resting");
    // A press on a raised button has its own state, so that letting go brings it back to "raised"
    // and not down to "resting". A button resting at y = -68 stays at -63 throughout.
    animator.AddState("raised pressed", 0.06f)
        .To(scale, 1.02f)
        .To(height, restY + RAISE)
        .OnBool("isDown", false, "raised");
    return animator;
}

}  // namespace ExplorerParts
