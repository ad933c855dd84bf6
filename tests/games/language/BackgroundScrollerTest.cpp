/*
 * Lays out a row of tiles 400 wide, steps the engine frame by frame and checks where the scroller
 * has moved them. A tile that leaves on the left must come back at the right end of the row, and a
 * stop must hold until scrolling is started again. MakeRow lists the tiles in the scroller before
 * the first Step.
 */
#include "engine/draw/Shape.h"
#include "games/language/grammar/BackgroundScroller.h"
#include "support/EngineTest.h"

namespace {

constexpr float WIDTH = 400;

struct Scroller : EngineTest {
    // Tiles that turn about their centres, the first where the scene put it and the others in the row.
    BackgroundScroller& MakeRow(int tiles, float resetOffset) {
        auto& scroller = root.AddChild("landscape").Add<BackgroundScroller>();
        scroller.scrollSpeed = 90;
        scroller.resetOffset = resetOffset;
        for (int tile = 0; tile < tiles; ++tile) {
            // Tile 0 starts at 0 and tile 2 at 800, but tile 1 at -500, so the distance of 400
            // expected after the first step has to come from the scroller.
            const float x =
                tile == 1 ? -500 : WIDTH * static_cast<float>(tile);  // The second is put by the scroller.
            Object& piece = scroller.object().AddChild(fmt::format("tile {}", tile),
                                                       {.at = {x, 0}, .size = {WIDTH, 200}});
            piece.Add<Shape>();
            scroller.backgroundTransforms.emplace_back(piece);
        }
        return scroller;
    }
    float LeftEdge() const { return -root.GetScene().camera.ViewSize().x / 2; }
};

TEST_F(Scroller, PutsTheSecondTileBesideTheFirstAndWrapsEachByTheRow) {
    BackgroundScroller& scroller = MakeRow(3, 0);
    Step();
    EXPECT_EQ(scroller.BackgroundWidth(), WIDTH);
    const auto& tiles = scroller.backgroundTransforms;
    EXPECT_NEAR(tiles[1]->WorldPosition().x - tiles[0]->WorldPosition().x, WIDTH, 0.01f);
    int wraps = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        std::vector<float> before;
        for (const Ref<Object>& tile : scroller.backgroundTransforms)
            before.push_back(tile->WorldPosition().x);
        Step();
        for (std::size_t tile = 0; tile < before.size(); ++tile) {
            const float after = scroller.backgroundTransforms[tile]->WorldPosition().x;
            // The row moves left, so a tile whose x has not fallen is one that wrapped in this
            // frame.
            if (after < before[tile]) continue;
            ++wraps;
            // Out of sight on the left before, and no further right than the row is long.
            EXPECT_LE(before[tile] + WIDTH / 2, LeftEdge() + 1.5f);
            // A wrap adds the row's 1200, and the same frame still moves the tile by 90 / 60 = 1.5
            // to the left, which leaves 1198.5.
            EXPECT_NEAR(after - before[tile], 3 * WIDTH - 1.5f, 0.01f);
        }
        // Side by side without a gap, whatever the order.
        std::vector<float> row;
        for (const Ref<Object>& tile : scroller.backgroundTransforms) row.push_back(tile->WorldPosition().x);
        std::ranges::sort(row);
        EXPECT_NEAR(row[1] - row[0], WIDTH, 0.01f);
        EXPECT_NEAR(row[2] - row[1], WIDTH, 0.01f);
    }
    // 1800 frames of 1.5 make 2700 units, and a tile wraps about every 400.
    EXPECT_GE(wraps, 5);
}

TEST_F(Scroller, StopsOnTheFrameAfterAStopWithoutDelay) {
    BackgroundScroller& scroller = MakeRow(2, 0);
    Step();
    auto& caller = root.AddChild("caller").Add<BackgroundScroller>();
    caller.backgroundTransforms = scroller.backgroundTransforms;
    // The caller lists the same tiles, so while enabled it could move them itself and hide whether
    // the other scroller stopped.
    caller.SetEnabled(false);
    caller.StartRoutine(scroller.StopScrolling(0));
    Step();
    const float x = scroller.backgroundTransforms[0]->position.x;
    Step(10);
    EXPECT_EQ(scroller.backgroundTransforms[0]->position.x, x);
    scroller.StartScrolling();
    Step();
    EXPECT_LT(scroller.backgroundTransforms[0]->position.x, x);
}

}  // namespace
