#pragma once

#include "engine/Game.h"
#include "games/creative/coloring/ColoringImageData.h"

// The row of numbered paint buckets, of which one is always chosen.
class ToolsController final : public Component {
public:
    struct Holder {
        Ref<Button> button;  // Its object's animator takes the trigger "OnWrongAnswer".
        Ref<Sprite> paint;
        Ref<Text> number;
        Ref<Object> selectionMark;
    };

    std::vector<Holder> colorHolders;

    // Numbers the picture's colours afresh and chooses the first bucket.
    void SetupTools(ColoringImageData& coloringImageData);
    void PickAColor(int holder);
    void PlayWrongAnswerColorAnim();
    const std::string& GetCurrentBucketNumber() const { return colorHolders[currentHolder].number->text; }

private:
    int currentHolder = 0;
};
