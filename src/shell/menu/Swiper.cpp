/*
 * Watches for a single finger being lifted and, if it moved far enough sideways, turns the page:
 * right goes back, left goes on.
 */
#include "shell/menu/Swiper.h"

namespace {

constexpr float SHARE_OF_SCREEN_HEIGHT = 0.15f;

}  // namespace

bool Swiper::IsAtRest() const {
    return Input().Touches().empty();
}

void Swiper::Update() {
    const std::vector<Touch>& touches = Input().Touches();
    if (touches.size() != 1 || !touches[0].HasEnded() || touches[0].IsDragging()) return;
    // What began on the shell's buttons, its input block or a panel over the menu is no swipe.
    const Object* target = touches[0].Target();
    if (MainGameManager::Instance->inputBlocked || !target || &target->GetScene() != &object().GetScene())
        return;

    const Vec2 moved = touches[0].pixel - touches[0].pressPixel;
    // On a screen 1080 high the finger has to move more than 162 pixels. A movement exactly as far
    // sideways as up or down counts as vertical and turns nothing.
    const float dragDistance = std::floor(Scenes().screenSize.y * SHARE_OF_SCREEN_HEIGHT);
    if (std::max(std::abs(moved.x), std::abs(moved.y)) <= dragDistance) return Log::Info("Tap");
    if (std::abs(moved.x) <= std::abs(moved.y))
        return Log::Info("{}", moved.y < 0 ? "Up Swipe" : "Down Swipe");
    Log::Info("{}", moved.x > 0 ? "Right Swipe" : "Left Swipe");
    moved.x > 0 ? mm->SwipeRight() : mm->SwipeLeft();
}
