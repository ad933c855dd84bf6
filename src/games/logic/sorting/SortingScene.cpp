/*
 * Lays out the sorting game: a board of tiles between two fields, with strips around the edge that
 * send things home. The manager is created first, because the board, fields and border all go into
 * its container and register themselves with it. The two fields are linked to each other last,
 * since each needs the other to judge a drop. Tiles and places share the same socket and the same
 * animator, so the manager can trigger a bounce on either without knowing which it has.
 */
#include "games/logic/sorting/SortingScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/logic/sorting/GameBorder.h"
#include "games/logic/sorting/SortingManagerKana.h"

namespace {

constexpr int ROUNDS = 5;
// At 34 a thing leaves 4 on each side within a socket of 42.
constexpr SortingGroups::ThingLook THING{.size = {34, 34}, .nameSize = 8};

// Field one on the left, the board of six tiles in the middle and field two on the right.
constexpr float BOARD_Y = -14;
constexpr Vec2 TILE_SIZE{42, 42};
constexpr float TILE_STEP_X = 50, TILE_STEP_Y = 50;
// Halfway between the fields: (-84 + 136) / 2 = 26, so each field is 110 from the middle of the
// board.
constexpr float BOARD_X = 26;
constexpr std::array FIELD_X{-84.0f, 136.0f};
constexpr Vec2 FIELD_SIZE{52, 150};
constexpr Vec2 PLACE_SIZE{42, 42};
// Places 42 high with 5 between them take up 136 of the field's 150.
constexpr float PLACE_STEP = 47;
constexpr std::array FIELD_COLORS{Color::Hex(0xB79BFF), Color::Hex(0xFFB86B)};
constexpr Vec2 SPAWN_POINT{BOARD_X, 150};  // Above the top of the screen.
constexpr Color SOCKET_COLOR = Palette::WHITE.WithAlpha(0.5f);
constexpr Color SOCKET_EDGE = Palette::WHITE.WithAlpha(0.9f);
constexpr float SOCKET_BORDER = 1.2f;
constexpr float HINT_ALPHA = 0.3f;  // A field's faint picture of the kind that it takes.

constexpr float BORDER_THICKNESS = 14;
constexpr Vec2 BORDER_REACH{186, 106};  // A thing held at the edge of a 16:9 screen reaches it.

// A place for a thing, on the board or in a field: a pale hollow, which reads as empty when nothing
// lies in it.
Object& AddSocket(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& socket = parent.AddChild(name, {.at = at, .size = size});
    Shape& hollow = socket.Add<Shape>(SOCKET_COLOR, Kit::CORNER_RADIUS);
    hollow.border = SOCKET_BORDER;
    hollow.borderColor = SOCKET_EDGE;
    return socket;
}

// The holder's height is read here, once. It must already be in position, and if it is moved later
// the animations will bring it back to the old height.
void AddBounce(Object& holder) {
    Animator& animator = holder.Add<Animator>();
    // Puts both size and height back, since a new trigger can cut a bounce or jump off halfway.
    animator.AddState("still").To(Prop::Emphasis(holder), 1).To(Prop::Y(holder), holder.position.y);
    animator.AddState("Bounce", 0.35f).Animate(Prop::Emphasis(holder), {1, 1.12f, 0.96f, 1}).Then("still");
    animator.AddState("ObjectJump", 0.6f)
        .Animate(Prop::Y(holder), {holder.position.y, holder.position.y + 14, holder.position.y}, Ease::Out)
        .Animate(Prop::Emphasis(holder), {1, 1.15f, 1})
        .Then("still");
    // Trigger and state share a name, and either can start from any state.
    for (const char* trigger : {"Bounce", "ObjectJump"}) animator.AnyState().OnTrigger(trigger, trigger);
}

void AddBoard(SortingManagerKana& game) {
    Object& board = game.gameContainer->AddChild("board", {.at = {BOARD_X, BOARD_Y}});
    auto& round = board.Add<SortingRoundManagerKana>();
    round.spawnPoint = SPAWN_POINT;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns give x of -50, 0 and 50, and rows give y of 25 and -25, measured from the
            // board's middle.
            const Vec2 at{TILE_STEP_X * static_cast<float>(column - 1),
                          TILE_STEP_Y * (0.5f - static_cast<float>(row))};
            // The count before the tile is added serves as its number, so names run from "tile 0"
            // at the top left to "tile 5" at the bottom right.
            Object& tile = AddSocket(board, fmt::format("tile {}", round.tiles.size()), at, TILE_SIZE);
            AddBounce(tile);
            round.tiles.emplace_back(tile);
        }
    }
    game.roundContainer = round;
    game.backGroundToHideInTheEnd = board;
}

// The index picks the position and colour and the slot in the manager, so it has to be 0 or 1.
SortingCategoryField& AddField(SortingManagerKana& game, int index) {
    Object& field = game.gameContainer->AddChild(fmt::format("field {}", index + 1),
                                                 {.at = {FIELD_X[index], BOARD_Y}, .size = FIELD_SIZE});
    field.Add<Shape>(FIELD_COLORS[index], 1.5f * Kit::CORNER_RADIUS, 1.4f * Kit::LIP);
    auto& sorting = field.Add<SortingCategoryField>();
    // The field's own collider is the area in which a drop counts.
    sorting.area = field.Add<Collider>();
    for (int i = 0; i < SortingCategoryField::PLACES; ++i) {
        Object& place = AddSocket(field, fmt::format("place {}", i),
                                  {0, PLACE_STEP * static_cast<float>(1 - i)}, PLACE_SIZE);
        // The hint starts inactive, as a field has no kind yet; the field switches it on after its
        // first thing.
        Object& hint = place.AddChild("hint", {.size = THING.size, .active = false});
        hint.alpha = HINT_ALPHA;
        sorting.hints[i] = hint.Add<Sprite>();
        // Called after the socket is positioned, because the animator takes its resting height
        // from it.
        AddBounce(place);
        sorting.positions[i] = place;
        sorting.stars[i] = AddStars(place, {}, 0.4f);
    }
    game.categoryFields[index] = sorting;
    return sorting;
}

void AddBorder(Object& parent) {
    Object& border = parent.AddChild("border");
    const Vec2 reach = BORDER_REACH;
    const float t = BORDER_THICKNESS;
    // The lower and upper strips run the full width from -200 to 200 and cover the corners; the
    // side strips fill only the height between them, from -106 to 106. Together they form a closed
    // frame without overlaps.
    for (const Rect strip : {Rect{{-reach.x - t, -reach.y - t}, {reach.x + t, -reach.y}},
                             Rect{{-reach.x - t, reach.y}, {reach.x + t, reach.y + t}},
                             Rect{{-reach.x - t, -reach.y}, {-reach.x, reach.y}},
                             Rect{{reach.x, -reach.y}, {reach.x + t, reach.y}}}) {
        Object& side = border.AddChild("edge", {.at = strip.Center(), .size = strip.Size()});
        side.Add<Collider>();
        side.Add<GameBorder>();
    }
}

}  // namespace

void BuildSortingScene(Scene& scene) {
    auto& game = AddGame<SortingManagerKana>(scene, Picture("sorting/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.SESSION_START_DELAY = SortingManagerKana::NEXT_ROUND_DELAY;
    game.gameStartClip = Speech("sorting.intro");
    game.sessionStartClip = Speech("sorting.round");
    game.callToAction = Speech("sorting.calltoact");
    game.roundAppear = Sound("ui/whoosh");
    game.bubblePop = Sound("ui/pop");
    game.liftSound = Sound("ui/drag");
    game.groups = SortingGroups::Make("sorting", SortingGroups::Reverse::Clip, THING);

    AddBoard(game);
    SortingCategoryField& one = AddField(game, 0);
    SortingCategoryField& two = AddField(game, 1);
    // ObjectDrop follows this link without checking it, so both directions must be set before
    // anything can be dropped.
    one.anotherCategoryField = two;
    two.anotherCategoryField = one;
    AddBorder(*game.gameContainer);
}
