#pragma once

#include "shell/menu/MenuManager.h"

// Turns the menu's pages on a sideways swipe of one finger that nothing else has taken.
class Swiper final : public Component {
public:
    explicit Swiper(MenuManager& mm) : mm(mm) {}

private:
    void Update() override;
    bool IsAtRest() const override;

    Ref<MenuManager> mm;
};
