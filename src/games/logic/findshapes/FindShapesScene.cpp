/*
 * Builds the shape game's scene: it adds the manager, gives it one ShapeSet for each category, and
 * lays eight tappable cards on a grid in the play field. The category name is the key to
 * everything, as it makes the picture paths, the question's clip key and the name filed for a
 * mistake.
 */
#include "games/logic/findshapes/FindShapesScene.h"

#include "framework/GameScene.h"
#include "games/logic/findshapes/FindShapeManager.h"

namespace {

constexpr int DRAWN_SHAPES = 6;  // Of each shape, in colours and turns of their own.

struct Category {
    const char* name;
    std::vector<const char*> things;  // Everyday things of the shape.
};

// Each entry gives six drawn shapes and its things, so circle has 8 pictures and square 7. A round
// needs up to 3 from the asked set and up to 6 from the others together.
const std::vector<Category> CATEGORIES{
    {"circle", {"clock", "button"}},
    {"square", {"window"}},
    {"triangle", {"sign", "pizza"}},
    {"rectangle", {"door"}},
};

constexpr int ROUNDS = 6;
constexpr int COLUMNS = 4;
constexpr Vec2 CARD_SIZE{62, 62};
constexpr Vec2 GAP{8, 8};
constexpr float PICTURE_SHARE = 0.78f;

}  // namespace

void BuildFindShapesScene(Scene& scene) {
    auto& game = AddGame<FindShapeManager>(scene, Picture("findshapes/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.startClipName = "findshapes.intro";
    game.callToActionName = "findshapes.calltoact";
    // These clips serve until OnAssetsLoaded looks the same keys up in a pack.
    game.gameStartClip = Speech(game.startClipName);
    game.callToAction = Speech(game.callToActionName);
    // The pictures found stay bright in front of the dimmer at the round's end.
    game.frontLayer = Layer::Celebration;
    for (const Category& category : CATEGORIES) {
        // The reference holds only for this pass, since the next emplace_back may move the sets.
        FindShapeManager::ShapeSet& set = game.shapeSets.emplace_back();
        set.shapeCategoryName = category.name;
        set.questionAudioName = fmt::format("findshapes.{}", category.name);
        set.questionAudio = Speech(set.questionAudioName);
        for (int i = 0; i < DRAWN_SHAPES; ++i)
            set.shapeSprites.emplace_back(fmt::format("findshapes/{}-{}", category.name, i));
        for (const char* thing : category.things)
            set.shapeSprites.emplace_back(fmt::format("findshapes/{}", thing));
    }

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = PLAY_FIELD.Center()},
                              {.columns = COLUMNS, .gap = GAP});
    for (int i = 0; i < FindShapeManager::TOTAL_ELEMENT_COUNT; ++i) {
        // Cards are added in index order and `i` is captured by value, so card i reports the
        // picture it shows.
        game.spriteHolders.push_back(AddPictureHolder(board, fmt::format("picture {}", i),
                                                      {.size = CARD_SIZE, .pictureShare = PICTURE_SHARE},
                                                      [&game, i] { game.SelectShape(i); }));
    }
    // The same trigger name that StartNewSession sets on the container's animator.
    AddDeal(*game.gameContainer, game.spriteHolders, "switchState");
}
