/*
 * Builds the odd-one-out scene: one SortingManager, a board with a SortingRoundManager, and four
 * tiles whose animations are set up in code. Control comes back later through trigger names, so
 * the strings here must match those that SortingManager and SortingRoundManager pass to
 * SetTrigger. The board's animator scales the slots, while each tile's animator moves the body
 * inside its slot. BuildOddOneOutScene fills in the game's settings and then has AddBoard make the
 * tiles and link them to it.
 */
#include "games/logic/oddoneout/OddOneOutScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/logic/oddoneout/SortingManager.h"

namespace {

// A pale sky rather than white, so that a white thing such as the sheep stands out on its card.
constexpr Color CARD_COLOR = Color::Hex(0xE3EEFB);

constexpr int ROUNDS = 6;
constexpr float START_DELAY = 3.6f;
// The bound is 2.3 + 0.5 + LAY_DELAY (0.8) = 3.6, so START_DELAY sits right on it. A longer
// LAY_DELAY stops the build until this delay grows too.
static_assert(START_DELAY >= SortingManager::LEAST_START_DELAY);

constexpr Vec2 BOARD_AT{26, -16};
constexpr Vec2 TILE_SIZE{62, 62};
// Measured from centre to centre: 62-wide tiles at a step of 72 leave gaps of 10.
constexpr float TILE_STEP = 72;
constexpr SortingGroups::ThingLook THING{.size = {52, 52}, .nameSize = 12};
constexpr float APPEAR_STAGGER = 0.09f;

void AnimateTile(SortingTile& tile, Object& card) {
    Object& body = tile.object();
    // The resting height is taken once, while the scene is built; "idle" returns to it and the
    // jump peaks 16 above it.
    const float y = body.position.y;
    Animator& animator = body.Add<Animator>();
    tile.animator = animator;
    // The other states all end here, which brings size and height back to rest even if a trigger
    // cut a jump short.
    animator.AddState("idle").To(Prop::Emphasis(body), 1).To(Prop::Y(body), y);
    animator.AddState("RightAns", 0.7f)
        .Animate(Prop::Emphasis(body), {1, 1.2f, 0.95f, 1.08f, 1})
        .Then("idle");
    animator.AddState("WrongAns", 0.55f).Animate(Prop::Rotation(body), {0, 7, -7, 5, -3, 0}).Then("idle");
    animator.AddState("ObjectJump", 0.6f)
        .Animate(Prop::Y(body), {y, y + 16, y}, Ease::Out)
        .Animate(Prop::Emphasis(body), {1, 1.1f, 1})
        .Then("idle");
    animator.AddState("ShowWord", 0.6f)
        .Each([&tile](float t) { tile.yaw = SortingTile::HALF_TURN * t; })
        .At(0.3f,
            [&body] {
                // A tile has no thing on it between rounds, so the lookup may find nothing.
                if (auto* thing = body.FindBelow<SortingObjectBehaviour>()) {
                    thing->DeactivateObjImage();
                    thing->ActivateObjText();
                }
            })
        .Then("idle");
    // Only the card fades, not the body, so the thing stays visible without its background.
    // ActivateOrHide sets the alpha back to 1 for the next round.
    animator.AddState("LoseBG", 0.5f).To(Prop::Alpha(card), 0).Then("idle");
    // The repeated 1 holds the card opaque for a while before it fades, unlike "LoseBG", which
    // starts to fade at once.
    animator.AddState("LoseBgRa", 0.8f).Animate(Prop::Alpha(card), {1, 1, 0}).Then("idle");
    // Each trigger has the name of its state, and going through AnyState lets it interrupt
    // whatever the tile is playing.
    for (const char* trigger : {"RightAns", "WrongAns", "ShowWord", "ObjectJump", "LoseBG", "LoseBgRa"})
        animator.AnyState().OnTrigger(trigger, trigger);
}

// The tiles pop up one after another once the last round's things are gone.
void AnimateBoard(SortingRoundManager& round, const std::vector<Object*>& slots) {
    Animator& animator = round.object().Add<Animator>();
    round.animator = animator;
    animator.AddState("still");
    for (const char* state : {"Appear", "AppearTextFirst"}) {
        AnimationState& appear = animator.AddState(state, SortingRoundManager::APPEAR_TIME);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Key times are shares of the state's length. Tile 0 starts at 0.8 / 2.8 = 0.29 and
            // tile 3 at 1.07 / 2.8 = 0.38, so even the last one settles by 0.53.
            const float start = (SortingRoundManager::LAY_DELAY + APPEAR_STAGGER * static_cast<float>(i)) /
                                SortingRoundManager::APPEAR_TIME;
            // The slots shrink to nothing almost at once and stay so until LAY_DELAY has passed,
            // which hides the exchange of things made by SetTilesDelay.
            appear.Animate(
                Prop::Emphasis(*slots[i]),
                Curve::Keyed({{0, 1}, {0.02f, 0}, {start, 0}, {start + 0.1f, 1.12f}, {start + 0.15f, 1}}),
                Ease::Linear);
        }
        appear.Then("still");
        animator.AnyState().OnTrigger(state, state);
    }
}

void AddBoard(SortingManager& game) {
    Object& board = game.gameContainer->AddChild("board", {.at = BOARD_AT});
    auto& round = board.Add<SortingRoundManager>();
    std::vector<Object*> slots;
    for (int i = 0; i < SortingRoundManager::TILES; ++i) {
        // Centres the row on the board: the four slots stand at x = -108, -36, 36 and 108.
        Object& slot =
            board.AddChild(fmt::format("slot {}", i),
                           {.at = {TILE_STEP * (static_cast<float>(i) - 1.5f), 0}, .size = TILE_SIZE});
        // The body is a separate object because slot and body both have their Emphasis animated;
        // on one object the two animators would overwrite each other.
        Object& body = slot.AddChild(fmt::format("tile {}", i), FILL);
        auto& tile = body.Add<SortingTile>();
        // Must be added before the stars, since SortingRoundManager finds both by child index. It
        // stays inactive until the first things are laid.
        Object& card = body.AddChild("card", {.stretch = {1, 1}, .active = false});
        card.Add<Shape>(CARD_COLOR, Kit::CORNER_RADIUS, Kit::LIP);
        AddStars(body, {}, 0.5f);
        AnimateTile(tile, card);
        round.tiles[i] = tile;
        slots.push_back(&slot);
    }
    AnimateBoard(round, slots);
    game.roundContainer = round;
    game.backGroundToHideInTheEnd = board;
}

}  // namespace

void BuildOddOneOutScene(Scene& scene, bool isTextFirst) {
    auto& game = AddGame<SortingManager>(scene, Picture("oddoneout/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.SESSION_START_DELAY = START_DELAY;
    game.PLAY_END_CLIP_ON_SESSION = -1;  // The cheer chosen halfway through is spoken after its round.
    game.isTextFirst = isTextFirst;
    game.gameStartClip = Speech(isTextFirst ? "oddoneout.words.intro" : "oddoneout.intro");
    game.roundStartSound = Speech(isTextFirst ? "oddoneout.words.round" : "oddoneout.round");
    game.callToAction = Speech("oddoneout.calltoact");
    game.movingSound = Sound("ui/whoosh");
    game.groups = SortingGroups::Make("oddoneout", SortingGroups::Reverse::Group, THING);
    AddBoard(game);
}
