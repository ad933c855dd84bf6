/*
 * Assembles the shapes game: its settings and clips, the seven shape sets, a single row of cards
 * wired to ShapeTag, and the animation that hides the pictures between rounds.
 */
#include "games/logic/shapes/ShapesScene.h"

#include "framework/GameScene.h"
#include "games/logic/shapes/ShapesManager.h"

namespace {

const std::vector<std::string> SHAPES{"circle", "square", "triangle", "rectangle", "star", "heart", "oval"};

constexpr int ROUNDS = 6;
constexpr Vec2 CARD_SIZE{64, 72};
constexpr float GAP = 8;
constexpr float PICTURE_SHARE = 0.8f;
constexpr float SESSION_START_DELAY = 3.4f;  // Longer than the wait for the next layout.
// The "new_colors" state begins 1.5 s after a round is won, and the next layout comes 2.5 s after it.
constexpr float PICTURES_GONE_AT = 0.85f;
// The next layout falls 1 s into the state (2.5 - 1.5), between 0.85 and 1.25, so the pictures are
// swapped while they are gone.
constexpr float PICTURES_BACK_AT = 1.25f;

}  // namespace

void BuildShapesScene(Scene& scene) {
    auto& game = AddGame<ShapesManager>(scene, Picture("shapes/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.SESSION_START_DELAY = SESSION_START_DELAY;
    game.startClipName = "shapes.intro";
    game.callToActionName = "shapes.calltoact";
    game.gameStartClip = Speech(game.startClipName);
    game.callToAction = Speech(game.callToActionName);
    for (const std::string& shape : SHAPES) {
        // One key, such as "shapes.circle", serves both the clip given here and the later lookup
        // in a loaded pack.
        const std::string clip = "shapes." + shape;
        game.shapeSets.push_back({shape, clip, Picture("shapes/" + shape), Speech(clip)});
    }

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = PLAY_FIELD.Center()},
                              {.columns = game.numberOfObjects, .gap = {GAP, GAP}});
    for (int i = 0; i < game.numberOfObjects; ++i) {
        // The card's place in shapeHolder must equal the index its tap reports, so i is captured
        // by value.
        game.shapeHolder.push_back(AddPictureHolder(board, fmt::format("shape {}", i),
                                                    {.size = CARD_SIZE, .pictureShare = PICTURE_SHARE},
                                                    [&game, i] { game.ShapeTag(i); }));
    }
    AddRenewal(*game.gameContainer, game.shapeHolder, "new_colors", PICTURES_GONE_AT, PICTURES_BACK_AT);
    game.objectHolders = game.gameContainer->Get<Animator>();
}
