/*
 * Passes presses on a thing to its "isDown" animation, and on release also tells the game which
 * thing was tapped. Without a game in the scenes, the thing still sinks and rises.
 */
#include "games/logic/colourselector/ItemClickDelegator.h"

#include "games/logic/colourselector/ColorSelectorGameManager.h"

void ItemClickDelegator::OnCreated() {
    animator = object().Child(0).Get<Animator>();
    currentItemSprite = object().FindBelow<Sprite>();
    selectorGameManager = Scenes().FindWithTag<ColorSelectorGameManager>(ColorSelectorGameManager::TAG);
}

void ItemClickDelegator::OnPointerDown() {
    animator->SetBool("isDown", true);
}

void ItemClickDelegator::OnPointerUp() {
    animator->SetBool("isDown", false);
    if (selectorGameManager) selectorGameManager->OnItemClick(object());
}
