#pragma once

#include "games/math/chests/TreasureCountingManager.h"

// Adds two groups of pictures: the child counts them together. The question's own clip says the sum
// after the pictures have zoomed, in place of the round's cheer.
class TreasureCountingAdditionManager final : public TreasureCountingManager {
public:
    std::vector<Ref<Sprite>> spriteHolders2;  // The second group.
    Ref<Object> plusSign;
    Ref<Object> topItemsBottomRow, bottomItemsBottomRow;  // Each group's second row.

    void SetObjectsAnimatorTrigger(const std::string& trigger) override;
    void SetObjectsLayer(const std::string& layer) override;
    void ActivateNextScroller() override;
    void HideSpriteHolders() override;

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
};

// Adds or subtracts two numbers, written out with their sign.
class TreasureCountingAdditionNumbersManager final : public TreasureCountingManager {
public:
    Ref<Text> leftNumber, rightNumber;  // Each on an object with an animator.
    Ref<Object> plusSign, minusSign;
    Ref<Object> sign;  // The one in use.
    std::string signString;
    bool isSubstraction = false;

    void SetObjectsAnimatorTrigger(const std::string& trigger) override;
    void SetObjectsLayer(const std::string&) override {}
    void ActivateNextScroller() override;
    void HideSpriteHolders() override;

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
};
