#include "games/creative/coloring/ColorableImage.h"

#include "games/creative/coloring/ColoringPixels.h"

namespace {

constexpr std::size_t FILL_STEPS = 10;
constexpr float COMPLETED_MARKER_ALPHA = 0.2f;

}  // namespace

void ColorableImage::SetImageData(ColoringImageData data, std::shared_ptr<Texture> page,
                                  bool makeTextureEmpty) {
    StopAllRoutines();
    currentColoringImageData = std::move(data);
    texture = std::move(page);
    if (makeTextureEmpty) ColoringPixels::MakeTextureEmpty(*texture, Data().GetUniqueColorsList());
    object().Get<Sprite>().picture = Picture(texture, "page");

    object().DestroyChildren();
    markers.clear();
    for (Piece& piece : currentColoringImageData.imagePieces) {
        if (makeTextureEmpty) piece.isCompleted = false;
        Object& marker = markerTemplate(object(), piece.number);
        marker.position = piece.position;
        marker.scale = {piece.scale[0], piece.scale[1]};
        marker.rotation = piece.Degrees();
        marker.alpha = piece.isCompleted ? COMPLETED_MARKER_ALPHA : 1;
        markers.emplace_back(marker);
    }
}

bool ColorableImage::IsCompleted() const {
    return std::ranges::all_of(Data().imagePieces, &Piece::isCompleted);
}

void ColorableImage::HideMarkers() {
    for (const Ref<Object>& marker : markers) marker->SetActive(false);
}

void ColorableImage::OnPress(const PointerEvent& event) {
    if (!texture || Data().imagePieces.empty()) return;  // A page whose record was lost.
    const bool painted =
        TryColoringTheImage(Pixels::At(object().ToWorld().Inverse() * event.position, *texture));
    (painted ? onRightTap : onWrongTap).Raise();
}

bool ColorableImage::TryColoringTheImage(PixelPoint startPoint) {
    std::vector<int> region = ColoringPixels::GetPixelsFloodFill(startPoint, *texture);
    Piece* piece = GetCorrespondingPiece(region);
    if (!piece || piece->number != currentBucketNumber()) return false;

    piece->isCompleted = true;
    markers[piece - Data().imagePieces.data()]->alpha = COMPLETED_MARKER_ALPHA;
    StartRoutine(FillTextureWithAnimation(std::move(region), piece->color));
    if (!piece->childPositions.empty()) {
        const PixelPoint second =
            Pixels::At(piece->MarkerToPicture() * piece->childPositions.front(), *texture);
        StartRoutine(
            FillTextureWithAnimation(ColoringPixels::GetPixelsFloodFill(second, *texture), piece->color));
    }
    return true;
}

ColorableImage::Piece* ColorableImage::GetCorrespondingPiece(const std::vector<int>& region) {
    std::vector<char> isInRegion(texture->Pixels().size());
    for (const int index : region) isInRegion[index] = true;
    for (Piece& piece : currentColoringImageData.imagePieces) {
        const auto [x, y] = Pixels::At(piece.position, *texture);
        if (texture->Contains(x, y) && isInRegion[x + y * texture->Width()]) return &piece;
    }
    return nullptr;
}

// The region is in order of distance from the tap, so the paint spreads as a wave.
Routine ColorableImage::FillTextureWithAnimation(std::vector<int> region, Pixel color) {
    const std::size_t step = region.size() / FILL_STEPS;
    const std::span<Pixel> pixels = texture->Pixels();
    for (std::size_t i = 0; i < region.size(); ++i) {
        pixels[region[i]] = color;
        if (step == 0 ? i == 0 : i % step == 0) {
            texture->Apply();
            co_await NextFrame{};
        }
    }
    texture->Apply();
    onAreaPainted.Raise();
}
