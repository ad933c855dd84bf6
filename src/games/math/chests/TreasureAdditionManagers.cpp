/*
 * Plays the rounds of the two sum games on top of the counting manager. Setup hides what a round
 * will reveal and then runs the base Setup; ActivateNextScroller moves on to the next wheel, draws
 * a question, fills and animates the board, and finally passes the expected result to
 * ListenToScroller. One class shows the operands as pictures, the other as digits, and both record
 * the sum as text in currentOperation.
 */
#include "games/math/chests/TreasureAdditionManagers.h"

#include "localization/LocaleHelper.h"

namespace {

constexpr int SECOND_ROW_FROM = 4;  // Pictures in a group from which its second row is needed.

// Does nothing for an empty reference or an object without an animator, so callers need not check.
void SetTriggerOn(Ref<Object> object, const std::string& trigger) {
    if (Animator* animator = object ? object->Find<Animator>() : nullptr) animator->SetTrigger(trigger);
}

std::string Level(const GameHost& gm) {
    return LocaleHelper::difficultyCodeMappings.at(gm.difficulty);
}

}  // namespace

std::vector<std::string> TreasureCountingAdditionManager::GetAssetLabels() const {
    return {"AdditionGame", Level(*gm)};
}

void TreasureCountingAdditionManager::Setup() {
    DeactivateObject(plusSign);
    TreasureCountingManager::Setup();
}

void TreasureCountingAdditionManager::ActivateNextScroller() {
    ++currentScrollerIdx;
    const CountableObject question = GetRandomObject();
    // Three pictures fit in a group's first row. For 5 + 2 the upper group shows its second row
    // and the lower one hides it.
    if (topItemsBottomRow) topItemsBottomRow->SetActive(question.count >= SECOND_ROW_FROM);
    if (bottomItemsBottomRow) bottomItemsBottomRow->SetActive(question.count2 >= SECOND_ROW_FROM);
    SetSprites(spriteHolders, question.count, question);
    SetSprites(spriteHolders2, question.count2, question);
    SetObjectsLayer(BACKGROUND);
    SetObjectsAnimatorTrigger("Spawn");
    ActivateObject(plusSign);
    sessionEndClip = question.clip;
    // Named in the statistics as the numbers game names its sums, so that a wrong count is on record.
    currentOperation = std::to_string(question.count) + " + " + std::to_string(question.count2);
    ListenToScroller(question.count + question.count2);
}

void TreasureCountingAdditionManager::SetObjectsAnimatorTrigger(const std::string& trigger) {
    SetTrigger(spriteHolders, trigger);
    SetTrigger(spriteHolders2, trigger);
    // The sign is skipped on "Spawn" because its animator enters through its own spawn state.
    if (trigger != "Spawn") SetTriggerOn(plusSign, trigger);
}

void TreasureCountingAdditionManager::SetObjectsLayer(const std::string& layer) {
    SetLayer(spriteHolders, layer);
    SetLayer(spriteHolders2, layer);
}

void TreasureCountingAdditionManager::HideSpriteHolders() {
    HideSlots(spriteHolders);
    HideSlots(spriteHolders2);
    // The sign stays between rounds and goes after the last one.
    if (sessionCounter >= SESSION_COUNT) DeactivateObject(plusSign);
}

std::vector<std::string> TreasureCountingAdditionNumbersManager::GetAssetLabels() const {
    return {isSubstraction ? "SubtractionGame" : "AdditionGame", Level(*gm)};
}

void TreasureCountingAdditionNumbersManager::Setup() {
    // Chosen before anything uses it: the next lines and the later rounds work on this reference
    // alone.
    sign = isSubstraction ? minusSign : plusSign;
    signString = isSubstraction ? " - " : " + ";
    DeactivateObject(sign);
    if (leftNumber) DeactivateObject(leftNumber->object());
    if (rightNumber) DeactivateObject(rightNumber->object());
    TreasureCountingManager::Setup();
}

void TreasureCountingAdditionNumbersManager::ActivateNextScroller() {
    ++currentScrollerIdx;
    const CountableObject question = GetRandomObject();
    leftNumber->text = std::to_string(question.count);
    rightNumber->text = std::to_string(question.count2);
    ActivateObject(leftNumber->object());
    ActivateObject(rightNumber->object());
    SetObjectsAnimatorTrigger("SpawnLarge");
    ActivateObject(sign);
    currentOperation = std::to_string(question.count) + signString + std::to_string(question.count2);
    // For 7 and 3 the wheel must show 4 when subtracting and 10 when adding.
    ListenToScroller(isSubstraction ? question.count - question.count2 : question.count + question.count2);
}

void TreasureCountingAdditionNumbersManager::SetObjectsAnimatorTrigger(const std::string& trigger) {
    SetTriggerOn(leftNumber->object(), trigger);
    SetTriggerOn(rightNumber->object(), trigger);
    // As with the pictures, the sign makes its entrance without this trigger.
    if (trigger != "SpawnLarge") SetTriggerOn(sign, trigger);
}

void TreasureCountingAdditionNumbersManager::HideSpriteHolders() {
    DeactivateObject(leftNumber->object());
    DeactivateObject(rightNumber->object());
    if (sessionCounter >= SESSION_COUNT) DeactivateObject(sign);
}
