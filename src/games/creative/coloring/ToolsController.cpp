/*
 * Shows a picture's colours as numbered buckets and keeps track of the chosen one. SetupTools
 * writes the new numbers into the record it is given, so the page must take the record afterwards.
 * The chosen bucket's label is what a tapped piece's number is compared with.
 */
#include "games/creative/coloring/ToolsController.h"

void ToolsController::SetupTools(ColoringImageData& coloringImageData) {
    const auto pairs = coloringImageData.SetUniqueColorsNumbersTuplesList();
    for (std::size_t i = 0; i < colorHolders.size(); ++i) {
        // With five colours, buckets 0 to 4 show and 5 to 7 are hidden.
        colorHolders[i].button->object().SetActive(i < pairs.size());
        if (i >= pairs.size()) continue;
        colorHolders[i].paint->color = pairs[i].color.ToColor();
        colorHolders[i].number->text = pairs[i].number;
    }
    // The bucket chosen for the last picture may be hidden now.
    PickAColor(0);
}

// The index must be one of colorHolders, as the other methods use it unchecked.
void ToolsController::PickAColor(int holder) {
    currentHolder = holder;
    for (int i = 0; i < std::ssize(colorHolders); ++i) colorHolders[i].selectionMark->SetActive(i == holder);
}

void ToolsController::PlayWrongAnswerColorAnim() {
    colorHolders[currentHolder].button->object().Get<Animator>().SetTrigger("OnWrongAnswer");
}
