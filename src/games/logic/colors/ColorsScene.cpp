#include "games/logic/colors/ColorsScene.h"

#include "framework/GameScene.h"
#include "games/logic/colors/ColorGameManager.h"

namespace {

// The things of each colour, in colour order; the game shows the first four of each.
constexpr std::array<std::array<const char*, ColorGameManager::PICTURES_PER_COLOR>,
                     ColorGameManager::COLOR_COUNT>
    THINGS{{
        {"umbrella", "boot", "car", "mug"},       // black
        {"car", "bucket", "sock", "mug"},         // gray
        {"balloon", "bucket", "shirt", "boot"},   // orange
        {"balloon", "sock", "mug", "shirt"},      // pink
        {"sock", "shirt", "mug", "car"},          // white
        {"umbrella", "balloon", "boot", "sock"},  // purple
        {"car", "shirt", "bucket", "umbrella"},   // blue
        {"bucket", "boot", "balloon", "car"},     // green
        {"balloon", "car", "boot", "mug"},        // red
        {"umbrella", "bucket", "shirt", "sock"},  // yellow
    }};

constexpr Vec2 CARD_SIZE{64, 72};
constexpr float GAP = 8;
constexpr float PICTURE_SHARE = 0.84f;
// A pale card, on which white things show as well as dark ones.
constexpr Color CARD_COLOR = Color::Hex(0xEEF0F8);
constexpr float SESSION_START_DELAY = 3.2f;  // Longer than the wait for the next layout.
// The "new_colors" state begins 1.5 s after a round is won, and the next layout comes 2 or 2.2 s after.
constexpr float PICTURES_GONE_AT = 0.45f;
constexpr float PICTURES_BACK_AT = 0.9f;

}  // namespace

void BuildColorsScene(Scene& scene, int level) {
    auto& game = AddGame<ColorGameManager>(scene, Picture("colors/backdrop"));
    game.gameDifficulty = level;
    game.SESSION_COUNT = level == 3 ? 5 : 6;
    game.SESSION_START_DELAY = SESSION_START_DELAY;
    game.startClipName = level == 3 ? "colors.intro.many" : "colors.intro";
    game.callToActionName = "colors.calltoact";
    game.gameStartClip = Speech(game.startClipName);
    game.callToAction = Speech(game.callToActionName);
    for (int color = 0; color < ColorGameManager::COLOR_COUNT; ++color) {
        const std::string name = ColorGameManager::colorNamesConst[color];
        game.clipsNames.push_back("colors." + name);
        game.clips.push_back(Speech("colors." + name));
        game.ColorNameList.push_back(name);
        for (const char* thing : THINGS[color])
            game.colorObjects[color].push_back(Picture(fmt::format("colors/{}_{}", name, thing)));
    }

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = PLAY_FIELD.Center()},
                              {.columns = ColorGameManager::HOLDER_COUNT, .gap = {GAP, GAP}});
    for (int i = 0; i < ColorGameManager::HOLDER_COUNT; ++i) {
        game.colorHolder.push_back(
            AddPictureHolder(board, fmt::format("picture {}", i),
                             {.size = CARD_SIZE, .pictureShare = PICTURE_SHARE, .color = CARD_COLOR},
                             [&game, i] { game.ColorTag(i); }));
    }
    game.pictureSize = game.colorHolder.front().stage->size.x;
    AddRenewal(*game.gameContainer, game.colorHolder, "new_colors", PICTURES_GONE_AT, PICTURES_BACK_AT);
    game.colorContainer = game.gameContainer->Get<Animator>();
}
