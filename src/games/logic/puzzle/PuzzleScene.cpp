#include "games/logic/puzzle/PuzzleScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/logic/puzzle/PuzzleManager.h"

namespace {

constexpr int ROUNDS = 5;
// The pictures, by their words; the content build draws and cuts each. Every one is plainly upside down
// or on its side when turned.
const std::vector<std::string> PICTURES{"house",    "tree",     "rocket", "boat",    "snowman", "giraffe",
                                        "icecream", "umbrella", "cake",   "penguin", "train",   "flower"};

constexpr Vec2 BOARD_AT{28, -14};
constexpr float BOARD = 150;
constexpr float FRAME_MARGIN = 5;
constexpr float TILE_GAP = 2.5f;
constexpr float SLIDE_FROM = 340;  // Where the next picture waits, right of the screen.
constexpr float SLIDE_TIME = 0.8f;
constexpr float CHEER_TIME = 0.8f;
constexpr float CHEER_STAGGER = 0.06f;
// The name stands left of the finished picture, above the mascot and under the back button, so that it
// covers none of the picture.
constexpr Vec2 NAME_AT{-114, 18};
constexpr Vec2 NAME_SIZE{104, 44};
constexpr float NAME_TEXT = 17;
constexpr float POP_TIME = 0.35f;

// A tile: the object the game turns, its face that eases each turn in and cheers, and its picture.
TouchTileRotate& AddTile(Object& board, int i, int side) {
    const float cell = BOARD / static_cast<float>(side);
    const float x = (static_cast<float>(i % side) + 0.5f) * cell - BOARD / 2;
    const float y = BOARD / 2 - (static_cast<float>(i / side) + 0.5f) * cell;
    Object& tile = board.AddChild(fmt::format("tile {}", i), {.at = {x, y}, .size = Vec2{cell - TILE_GAP}});
    tile.Add<Collider>();
    auto& rotate = tile.Add<TouchTileRotate>();
    Object& face = tile.AddChild("face", FILL);
    rotate.face = face;
    rotate.sprite = Kit::Image(face, {}, FILL);
    rotate.RotationClickSound = Sound("puzzle/turn");
    rotate.audioSource = tile.Add<AudioSource>();

    auto& cheer = face.Add<Animator>();
    cheer.AddState("arrive", SLIDE_TIME).Then("idle");
    cheer.AddState("idle").OnBool("isCompleted", true, "completed");
    const float start = CHEER_STAGGER * static_cast<float>(i) / CHEER_TIME;
    cheer.AddState("completed", CHEER_TIME)
        .Animate(Prop::Emphasis(face),
                 Curve::Keyed({{0, 1}, {start, 1}, {start + 0.3f, 1.1f}, {start + 0.6f, 1}, {1, 1}}))
        .Then("cheered");
    cheer.AddState("cheered");
    rotate.animator = cheer;
    return rotate;
}

PuzzleManager::Tiles AddTiles(Object& board, int side, bool shown) {
    PuzzleManager::Tiles tiles;
    for (int i = 0; i < side * side; ++i) {
        tiles.emplace_back(AddTile(board, i, side));
        tiles.back()->object().SetActive(shown);
    }
    return tiles;
}

// A set of tiles that waits right of the screen and slides onto the board, above the other set.
Animator& AddSlidingBoard(Object& parent, const std::string& name, int side, PuzzleManager::Tiles& tiles) {
    Object& board = parent.AddChild(name, {.at = {SLIDE_FROM, 0}, .size = Vec2{BOARD}});
    tiles = AddTiles(board, side, false);
    auto& slide = board.Add<Animator>();
    slide.AddState("waiting")
        .To(Prop::X(board), SLIDE_FROM)
        .Each([&board](float) { board.order = 1; })
        .OnBool("isSecondRound", true, "slide");
    slide.AddState("slide", SLIDE_TIME)
        .Animate(Prop::X(board), {SLIDE_FROM, 0}, Ease::Out)
        .Each([&board](float) { board.order = 2; })
        .Then("shown");
    slide.AddState("shown").Each([&board](float) { board.order = 1; });
    return slide;
}

void AddName(PuzzleManager& game, Object& parent) {
    Object& holder = parent.AddChild("name", {.at = NAME_AT, .size = NAME_SIZE, .order = 5, .active = false});
    Object& panel = Kit::Panel(holder, "panel", FILL, Palette::WHITE);
    auto& pop = holder.Add<Animator>();
    pop.AddState("pop", POP_TIME).Animate(Prop::Scale(panel), {0.4f, 1.1f, 1}, Ease::Out).Then("shown");
    pop.AddState("shown");
    game.objectName = Kit::Label(panel, "", {.size = {-10, -4}, .stretch = {1, 1}},
                                 {.size = NAME_TEXT, .color = Palette::LOGIC.Darker(0.3f)});
    game.objectName->object().Add<LanguageReplacer>();
    game.objectNameImageContainer = Kit::Image(panel, {}, {.active = false});
    game.objectNameContainer = holder;
}

}  // namespace

void BuildPuzzleScene(Scene& scene, int level) {
    auto& game = AddGame<PuzzleManager>(scene, Picture("puzzle/backdrop"));
    game.gameDifficulty = level;
    game.SESSION_COUNT = ROUNDS;
    game.PLAY_END_CLIP_ON_SESSION = -1;  // Every finished picture says its name.
    game.disableDimmer = true;           // The finished picture stays bright while it is named.
    game.gameStartClip = Speech("puzzle.intro");
    game.callToAction = Speech("puzzle.calltoact");
    game.IndianEngFont = "Andika";
    game.object().Add<AudioSource>();

    const int side = level == PuzzleManager::EASY_LEVEL ? 2 : 3;
    for (const Word& word : WordTable::All()) {
        if (std::ranges::find(PICTURES, word.id) == PICTURES.end()) continue;
        PuzzleManager::PuzzleSet set{.puzzleName = word.Spoken(), .puzzleString = word.Name()};
        for (int i = 0; i < side * side; ++i)
            set.puzzleSprites.emplace_back(fmt::format("puzzle/{}-{}-{}", word.id, side, i));
        game.puzzleSets.push_back(std::move(set));
    }

    Object& field = game.gameContainer->AddChild("puzzle", {.at = BOARD_AT, .size = Vec2{BOARD}});
    Kit::Panel(field, "frame", {.size = Vec2{BOARD + 2 * FRAME_MARGIN}}, Palette::WHITE);
    Object& first = field.AddChild("board 1", {.size = Vec2{BOARD}, .order = 1});
    game.imageRound1 = AddTiles(first, side, true);
    game.round2ImageContainer = AddSlidingBoard(field, "board 2", side, game.imageRound2);
    game.round3ImageContainer = AddSlidingBoard(field, "board 3", side, game.imageRound3);
    game.slideTime = SLIDE_TIME;
    AddName(game, *game.gameContainer);
}
