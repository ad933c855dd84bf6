/*
 * Passes presses on a colour button to the game manager and shows whether its colour is chosen.
 * The manager decides: it calls back to choose this button or to release the one before. Both
 * references are looked up on the first frame, and a press before that has no effect.
 */
#include "games/logic/colourselector/CategoryCircleClick.h"

#include "games/logic/colourselector/ColorSelectorGameManager.h"

void CategoryCircleClick::OnFirstFrame() {
    GameManager = Scenes().FindWithTag<ColorSelectorGameManager>(ColorSelectorGameManager::TAG);
    categotyCircleAnimator = object().Get<Animator>();
}

void CategoryCircleClick::OnPointerDown() {
    if (categotyCircleAnimator) categotyCircleAnimator->SetBool("isDown", true);
    if (GameManager) GameManager->OnCategoryButtonClick(object());
}

void CategoryCircleClick::OnPointerUp() {
    if (categotyCircleAnimator) categotyCircleAnimator->SetBool("isDown", false);
}

void CategoryCircleClick::ChooseTheCategory() {
    thisCategoryIsChoosed = true;
    SetChooseStatusToCategory(true);
}

void CategoryCircleClick::UnChooseTheCategory() {
    thisCategoryIsChoosed = false;
    SetChooseStatusToCategory(false);
}

// Needs a second child that has a child of its own.
void CategoryCircleClick::SetChooseStatusToCategory(bool isChosen) {
    Object& face = object().Child(1);
    Object& icon = face.Child(0);
    face.order = isChosen ? 2 : 0;
    if (isChosen) defaultSpriteRendrMaterial.ApplyTo(object().FindBelow<Sprite>()->object());
    icon.scale = Vec2{isChosen ? CHOSEN_ICON_SCALE : 1.0f};
}
