/*
 * Runs the pixel functions of the colouring and drawing games on tiny textures written as rows of
 * letters, and reads the results back into letters to compare them. Each letter is one exact
 * colour, several of them one step to either side of a limit. The colouring functions work on one
 * exact colour, while the drawing bucket also takes similar ones. The record of a coloured picture
 * is checked here too, as JSON text in both directions.
 */
#include <gmock/gmock.h>

#include "games/creative/coloring/ColoringImageData.h"
#include "games/creative/coloring/ColoringPixels.h"
#include "games/creative/drawing/DrawingPixels.h"

namespace {

using Rows = std::vector<std::string>;

// No two letters may share a colour, or RowsOf could not tell them apart.
const std::map<char, Pixel> INKS = {
    {'.', Pixels::WHITE},
    {',', {241, 255, 255, 255}},
    {';', {240, 255, 255, 255}},
    {'#', Pixels::BLACK},
    {'+', {14, 10, 0, 255}},
    {'g', {30, 30, 30, 255}},
    {'f', {15, 10, 0, 230}},
    {'r', {255, 0, 0, 255}},
    {'q', {255, 0, 0, 26}},
    {'p', {255, 0, 0, 25}},
    {' ', {}},
};
// Has to stand below INKS: objects at namespace scope in one source file are initialised from top
// to bottom.
const Pixel RED = INKS.at('r');

// The first row is the bottom one.
Texture Drawn(const Rows& rows) {
    // The first row sets the width, so all rows must be equally long. A letter without an ink
    // throws.
    Texture texture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) texture.At(x, y) = INKS.at(rows[y][x]);
    }
    return texture;
}

Rows RowsOf(const Texture& texture) {
    // A colour that is not among the inks stays '?', so an unexpected blend shows up as a
    // difference.
    Rows rows(texture.Height(), std::string(texture.Width(), '?'));
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            for (const auto& [letter, ink] : INKS) {
                if (ink == texture.At(x, y)) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

TEST(ColoringPixels, EmptyingKeepsOutlinesAndTransparency) {
    Texture page = Drawn({"#+gfr "});
    // Dark grey, the half-clear dark ink and the listed red turn white, while black and near black
    // stay as outlines. In the second call near black is itself on the list and goes too.
    ColoringPixels::MakeTextureEmpty(page, {RED});
    EXPECT_EQ(RowsOf(page), Rows{"#+... "});
    ColoringPixels::MakeTextureEmpty(page, {INKS.at('+')});
    EXPECT_EQ(RowsOf(page), Rows{"#.... "});
}

TEST(ColoringPixels, ARegionIsOneExactColourSpreadingFromTheTap) {
    const Texture page = Drawn({"..#.", "..#.", ",# ."});
    // Pixels are numbered y * 4 + x, so the tap at (0, 1) gives 4 first. Pixel 8 above it is
    // off-white by 14 and stays out, as no tolerance applies here.
    EXPECT_THAT(ColoringPixels::GetPixelsFloodFill({0, 1}, page), testing::ElementsAre(4, 5, 0, 1));
    EXPECT_THAT(ColoringPixels::GetPixelsFloodFill({3, 0}, page), testing::ElementsAre(3, 7, 11));
    EXPECT_THAT(ColoringPixels::GetPixelsFloodFill({2, 2}, page), testing::IsEmpty());
    EXPECT_THAT(ColoringPixels::GetPixelsFloodFill({4, 0}, page), testing::IsEmpty());
}

TEST(ColoringImageData, ReadsWhatItWritesAndRefusesWhatCannotBeShown) {
    const ColoringImageData data{
        .id = 3, .path = "file:///a", .imagePieces = {{RED, "2", {1, -2}, {{3, 4}}, {0, 0, 0}}}};
    const std::string json = data.ToJson();
    EXPECT_EQ(json, R"({"id":3,"sprite":null,"texture":null,"path":"file:///a","imagePieces":[{)"
                    R"("color":{"r":255,"g":0,"b":0,"a":255},"number":"2","position":{"x":1.0,"y":-2.0},)"
                    R"("childPositions":[{"x":3.0,"y":4.0}],"scale":{"x":0.0,"y":0.0,"z":0.0},)"
                    R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"isCompleted":false}]})");
    const auto piece = ColoringImageData::FromJson(json).imagePieces.at(0);
    // (1, -2) + (3, 4) = (4, 2). A scale of zero taken as it stands would shrink the child's
    // offset to nothing and give (1, -2).
    EXPECT_EQ(piece.MarkerToPicture() * piece.childPositions.at(0), Vec2(4, 2))
        << "a zero scale reads as one";

    std::string farAway = json;
    farAway.replace(farAway.find("-2.0"), 4, "1e30");
    // Cut off in the middle, without any pieces, and with a piece far outside the picture.
    for (const std::string& damaged : {json.substr(0, 40), std::string(R"({"imagePieces":[]})"), farAway}) {
        EXPECT_ANY_THROW(ColoringImageData::FromJson(damaged)) << damaged;
    }
}

TEST(DrawingPixels, TheBucketFillsWhatIsSimilarAndConnected) {
    const struct {
        const char* what;
        Rows before;
        Rows after;
    } cases[] = {
        {"round a corner, and not round the edge", {".#.#.", "...#.", "###.."}, {"r#r#.", "rrr#.", "###.."}},
        {"within the tolerance", {".,;."}, {"rr;."}},
        {"not near black", {"++"}, {"++"}},
        {"not a lone pixel", {".#."}, {".#."}},
        {"not through transparency", {".. ."}, {"rr ."}},
    };
    for (const auto& [what, before, after] : cases) {
        Texture canvas = Drawn(before);
        // With a tolerance of 15, ',' differs from white by 14 and is filled, while ';' differs by
        // 15 and stops the fill. In the first case (4, 0) comes just before (0, 1) in memory, but
        // they are not neighbours.
        DrawingPixels::FloodFill(canvas, {0, 0}, RED, 15);
        EXPECT_EQ(RowsOf(canvas), after) << what;
    }
}

TEST(DrawingPixels, ThePenSparesOnlyExactBlackAndStopsAtTheEdges) {
    Texture canvas = Drawn({"..#+..", "..#g..", "..#..."});
    // A reach of 1 round the line from (0, 0) to (3, 0) covers x up to 4 and y up to 1; what falls
    // below zero is cut off.
    DrawingPixels::ColourBetween(canvas, {0, 0}, {3, 0}, 1, RED);
    EXPECT_EQ(RowsOf(canvas), (Rows{"rr#rr.", "rr#rr.", "..#..."}));
}

TEST(DrawingPixels, AStampIsOpaqueOverOutlinesAndAPageIsCentredOnWhite) {
    Texture canvas = Drawn({"###."});
    // Centred on x = 1, the four pixels begin at 1 - 2 = -1, so the first is cut off. Alpha 26 is
    // drawn as solid red and alpha 25 is skipped, leaving the outline.
    DrawingPixels::Stamp(canvas, Drawn({"rqpr"}), {1, 0});
    EXPECT_EQ(RowsOf(canvas), Rows{"r#r."});
    // The page starts at ((4 - 2) / 2, (3 - 1) / 2) = (1, 1). Its half-clear dark pixel comes out
    // white.
    EXPECT_EQ(RowsOf(*DrawingPixels::MergeOntoSheet(Drawn({"#f"}), 4, 3)), (Rows{"....", ".#..", "...."}));

    // The height follows the new width: 12 * 9 / 18 = 6.
    const auto resized = Pixels::TextureResizer(Texture(18, 12, RED), 9);
    EXPECT_EQ(RowsOf(*resized), Rows(6, "rrrrrrrrr"));
}

}  // namespace
