/*
 * Turns a tap on the page into paint. OnPress maps the tap to a pixel, TryColoringTheImage has the
 * worker find the tapped area and its piece, and a match with the current bucket's number marks
 * the piece as done and starts the routine that paints it. SetImageData replaces page, pieces and
 * markers together, and a piece and its marker share one index. When a wave has ended,
 * onAreaPainted is raised.
 */
#include "games/creative/coloring/ColorableImage.h"

#include "games/creative/coloring/ColoringPixels.h"

namespace {

constexpr std::size_t FILL_STEPS = 10;
constexpr float COMPLETED_MARKER_ALPHA = 0.2f;

using Piece = ColoringImageData::ImageColorablePiece;

// What a tap would paint: the area under it, the piece whose point lies in that area, and the other
// part of a split piece.
struct Areas {
    std::vector<int> region;
    int piece = -1;
    std::optional<std::vector<int>> otherPart;
};

// Flags the region's pixels in a table as large as the page, so a piece needs a single lookup: on
// a page 100 wide, the point (5, 2) is index 205. The first piece inside the region wins, and -1
// means none.
int CorrespondingPiece(const std::vector<int>& region, const std::vector<Piece>& pieces,
                       const Texture& page) {
    std::vector<char> isInRegion(page.Pixels().size());
    for (const int index : region) isInRegion[index] = true;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const auto [x, y] = Pixels::At(pieces[piece].position, page);
        if (page.Contains(x, y) && isInRegion[x + y * page.Width()]) return static_cast<int>(piece);
    }
    return -1;
}

Areas FindAreas(const Texture& page, const std::vector<Piece>& pieces, PixelPoint start) {
    Areas areas{.region = ColoringPixels::GetPixelsFloodFill(start, page)};
    areas.piece = CorrespondingPiece(areas.region, pieces, page);
    if (areas.piece < 0 || pieces[areas.piece].childPositions.empty()) return areas;
    const Piece& piece = pieces[areas.piece];
    // The first child point is in the marker's space, so it goes through the marker's position,
    // rotation and scale before it is turned into a pixel.
    areas.otherPart = ColoringPixels::GetPixelsFloodFill(
        Pixels::At(piece.MarkerToPicture() * piece.childPositions.front(), page), page);
    return areas;
}

}  // namespace

void ColorableImage::SetImageData(ColoringImageData data, std::shared_ptr<Texture> page,
                                  bool makeTextureEmpty) {
    // A running wave holds a span into the old page's pixels, which may be freed below.
    StopAllRoutines();
    currentColoringImageData = std::move(data);
    texture = std::move(page);
    // Needs the new record in place, since its colours tell near-black areas from outlines.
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
    // True for a page without pieces too, but OnPress lets no tap through there.
    return std::ranges::all_of(Data().imagePieces, &Piece::isCompleted);
}

void ColorableImage::HideMarkers() {
    for (const Ref<Object>& marker : markers) marker->SetActive(false);
}

void ColorableImage::OnPress(const PointerEvent& event) {
    if (!texture || Data().imagePieces.empty()) return;  // A page whose record was lost.
    TryColoringTheImage(Pixels::At(object().ToWorld().Inverse() * event.position, *texture));
}

// The areas are found on the worker, in a copy of the page: filling a large one takes longer than a
// frame.
Task<> ColorableImage::TryColoringTheImage(PixelPoint startPoint) {
    // Holding the old page keeps its address from being reused, so the comparison after the wait
    // can be relied on.
    const std::shared_ptr<Texture> page = texture;
    Areas areas = co_await InBackground([copy = page->Copy(), pieces = Data().imagePieces, startPoint] {
        return FindAreas(*copy, pieces, startPoint);
    });
    if (page != texture) co_return;  // Another page came meanwhile.
    Piece* piece = areas.piece < 0 ? nullptr : &currentColoringImageData.imagePieces.at(areas.piece);
    // A tap that hits no piece counts as wrong, just like one with the wrong bucket.
    if (!piece || piece->number != currentBucketNumber()) {
        onWrongTap.Raise();
        co_return;
    }

    piece->isCompleted = true;
    markers.at(areas.piece)->alpha = COMPLETED_MARKER_ALPHA;
    StartRoutine(FillTextureWithAnimation(std::move(areas.region), piece->color));
    if (areas.otherPart) StartRoutine(FillTextureWithAnimation(std::move(*areas.otherPart), piece->color));
    onRightTap.Raise();
}

// The region is in order of distance from the tap, so the paint spreads as a wave.
Routine ColorableImage::FillTextureWithAnimation(std::vector<int> region, Pixel color) {
    const std::size_t step = region.size() / FILL_STEPS;
    const std::span<Pixel> pixels = texture->Pixels();
    for (std::size_t i = 0; i < region.size(); ++i) {
        pixels[region[i]] = color;
        // 1000 pixels give a step of 100, with pauses at 0, 100 and so on up to 900, then the
        // final Apply. Below ten pixels the step is 0, so the modulo is avoided and the wave
        // pauses once.
        if (step == 0 ? i == 0 : i % step == 0) {
            texture->Apply();
            co_await NextFrame{};
        }
    }
    texture->Apply();
    onAreaPainted.Raise();
}
