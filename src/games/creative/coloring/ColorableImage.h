#pragma once

#include "engine/Game.h"
#include "games/creative/coloring/ColoringImageData.h"
#include "games/creative/common/Pixels.h"

// The page being coloured: shows a picture under its numbered markers, and paints an area that is
// tapped with the right bucket.
class ColorableImage final : public Component, public TouchHandler {
public:
    // Adds one marker to the page and answers it, given its number.
    std::function<Object&(Object& page, const std::string& number)> markerTemplate;
    std::function<std::string()> currentBucketNumber;

    Event<> onWrongTap;
    Event<> onRightTap;
    Event<> onAreaPainted;

    // Takes over both. With `makeTextureEmpty` the page is whitened and no piece is completed.
    void SetImageData(ColoringImageData data, std::shared_ptr<Texture> page, bool makeTextureEmpty);
    const ColoringImageData& Data() const { return currentColoringImageData; }
    bool HasPage() const { return texture != nullptr; }
    const Texture& Page() const { return *texture; }

    bool IsCompleted() const;
    void HideMarkers();

    void OnPress(const PointerEvent& event) override;

private:
    using Piece = ColoringImageData::ImageColorablePiece;

    Task<> TryColoringTheImage(PixelPoint startPoint);
    Routine FillTextureWithAnimation(std::vector<int> region, Pixel color);

    ColoringImageData currentColoringImageData;
    std::shared_ptr<Texture> texture;
    std::vector<Ref<Object>> markers;  // One for each piece.
};
