#pragma once

#include "framework/utils/StaticFuncs.h"
#include "shell/MainGameManager.h"

// One page of the menu. Its animator's trigger slides it in and out by turns.
class MenuView final : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> content;  // Active only while some of the page is on the screen.
    Event<> becameVisible;

    // Builds an empty page, out of sight.
    static MenuView& Build(Object& container, std::string name);

    void Slide(bool toLeft) {
        SwipeToTheLeft(toLeft);
        StaticFuncs::TriggerAnimation(*animator);
    }

private:
    void SwipeToTheLeft(bool toLeft) { animator->SetBool("swipeToTheLeft", toLeft); }
    void OnVisible();
    void Place(float screensAlong);
};
