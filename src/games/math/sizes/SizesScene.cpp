#include "games/math/sizes/SizesScene.h"

#include "framework/GameScene.h"
#include "games/math/sizes/SizesManager.h"

namespace {

using Type = SizesManager::QuestionSet::Type;

// Far enough apart to be told from each other, and the smallest still a clear picture.
constexpr std::array<float, SizesManager::TOTAL_ELEMENT_COUNT> SIZES{0.4f, 0.5f, 0.6f, 0.7f,
                                                                     0.8f, 0.9f, 1.0f};
// Things that look the same at any size, from the word table.
const std::vector<std::string> THINGS{"apple", "pear", "strawberry", "ball",     "teddy", "balloon",
                                      "robot", "duck", "penguin",    "elephant", "car",   "house"};
const std::vector<std::string> THING_GROUPS{"fruit", "toys", "farm", "wild", "vehicles", "home"};

// Four cards above and three below; each card is the whole hit area of its picture, so that the
// smallest is as easy to press as the largest.
constexpr int COLUMNS = 4;
constexpr Vec2 CARD_SIZE{63, 71};
constexpr Vec2 GAP{8, 9};
constexpr float FLOOR = 4.5f;  // Where the pictures stand, from the card's lower edge.
constexpr Vec2 PICTURE_SIZE{60, 60};
constexpr Vec2 STAGE_FLOOR{57, 11};
constexpr Color STAGE_FLOOR_COLOR = Palette::NUMBERS.WithAlpha(0.1f);
constexpr Color SHADOW = Palette::INK.WithAlpha(0.07f);
constexpr Vec2 SHADOW_SIZE{36, 4};
constexpr float DEAL_TIME = 0.9f;
constexpr float POP_TIME = 0.35f;
constexpr int ROUNDS = 6;

// The card, the stage that pops in with each round, the place that the game scales, and the body
// that hops or shakes in answer; each moves only what it holds.
SizesManager::SpriteHolder AddPlace(SizesManager& game, Object& board, int index, Object*& stage) {
    Button& card = Kit::Card(board, fmt::format("picture {}", index), {.size = CARD_SIZE});
    card.onClick.Add(&game, [&game, index] { game.SelectSprite(index); });
    Kit::Box(card.object(), "floor",
             {.at = {0, 3}, .size = STAGE_FLOOR, .anchor = Anchor::BOTTOM, .pivot = Anchor::BOTTOM},
             STAGE_FLOOR_COLOR, Kit::CORNER_RADIUS - 2);
    stage = &card.object().AddChild(
        "stage", {.at = {0, FLOOR}, .size = PICTURE_SIZE, .anchor = Anchor::BOTTOM, .pivot = Anchor::BOTTOM});
    Object& place =
        stage->AddChild("place", {.anchor = Anchor::BOTTOM, .pivot = Anchor::BOTTOM, .stretch = {1, 1}});
    Kit::Box(place, "shadow", {.at = {0, 1}, .size = SHADOW_SIZE, .anchor = Anchor::BOTTOM}, SHADOW,
             Shape::ROUND);
    Object& body =
        place.AddChild("body", {.anchor = Anchor::BOTTOM, .pivot = Anchor::BOTTOM, .stretch = {1, 1}});
    Animator& feedback = Kit::AnswerFeedback(body);
    Sprite& sprite = Kit::Image(body, {}, FILL);
    return {place, sprite, feedback};
}

// Each round the cards' pictures pop up one after another.
void AddDeal(SizesManager& game, const std::vector<Object*>& stages) {
    auto& animator = game.gameContainer->Add<Animator>();
    animator.AddState("shown").OnTrigger("switchState", "deal");
    AnimationState& deal = animator.AddState("deal", DEAL_TIME).Then("shown");
    const float step = (1 - POP_TIME / DEAL_TIME) / static_cast<float>(stages.size() - 1);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const float start = step * static_cast<float>(i);
        deal.Animate(Prop::Scale(*stages[i]),
                     Curve::Keyed({{0, 0}, {start, 0}, {start + POP_TIME / DEAL_TIME, 1}, {1, 1}}),
                     Ease::Back);
    }
}

}  // namespace

void BuildSizesScene(Scene& scene) {
    auto& game = AddGame<SizesManager>(scene, Picture("sizes/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.sizes = SIZES;
    game.gameStartClip = Speech("sizes.intro");
    game.callToAction = Speech("sizes.calltoact");
    game.questionSets = {{Type::SMALLEST, Speech("sizes.smallest")},
                         {Type::MEDIUM, Speech("sizes.middle")},
                         {Type::LARGEST, Speech("sizes.largest")}};
    for (const Word& word : WordTable::InGroups(THING_GROUPS)) {
        if (std::ranges::find(THINGS, word.id) != THINGS.end()) game.elements.push_back(word);
    }
    // The right picture stays bright in front of the dimmer at the round's end.
    game.frontLayer = Layer::Celebration;

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = PLAY_FIELD.Center()},
                              {.columns = COLUMNS, .gap = GAP});
    std::vector<Object*> stages(SizesManager::TOTAL_ELEMENT_COUNT);
    for (int i = 0; i < SizesManager::TOTAL_ELEMENT_COUNT; ++i)
        game.spriteHolders.push_back(AddPlace(game, board, i, stages[i]));
    AddDeal(game, stages);
}
