/*
 * Builds the memory board for a level: the row of LEVELS gives its size, rounds and words, and
 * MemoryManager gets one card set per word and two cards per pair. Each card is a slot in the grid
 * with a body that moves within it, and the body holds a face and a back. The animations are set
 * up here under the names that MemoryCard plays, so both must agree on them.
 */
#include "games/logic/pairs/PairsScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/logic/pairs/MemoryManager.h"

namespace {

struct Level {
    int pairs;
    int columns;
    int rounds;
    Vec2 cardSize;
    std::vector<std::string> wordGroups;
};

// Indexed by level, so the order matters: row 3 has to be the one for WORD_LEVEL. Each row's word
// groups must offer at least as many words as it has pairs. Twice the pairs divided by the columns
// gives the rows: 6 pairs in 4 columns make 3.
const Level LEVELS[] = {
    {2, 2, 4, {72, 72}, {"farm", "wild"}},
    {3, 3, 4, {70, 70}, {"fruit", "vegetables", "food"}},
    {6, 4, 3, {58, 46}, {"vehicles", "toys", "clothes", "nature"}},
    {4, 4, 3, {64, 68}, {"farm", "wild", "fruit", "toys", "home"}},
    {4, 4, 3, {64, 68}, {"bugs"}},  // The secret game.
};

constexpr float GAP = 7;
constexpr float TURN_TIME = 0.24f;
constexpr float RISE_HEIGHT = 280;

void Animate(MemoryCard& card, Object& body, Object& face, Object& back, int place) {
    // A turn narrows the card to an edge, swaps its sides there and widens it again.
    const auto turn = [&](bool up) {
        // The direction is captured by value, since the parameter is gone by the time the
        // animation runs; face and back are objects of the scene and may be held by reference.
        return [&face, &back, up](float t) {
            // Turning up, the face is hidden at t = 0.25 and shown at 0.75; turning down, it is
            // the other way round. The swap falls where the card has no width.
            face.SetActive((t >= 0.5f) == up);
            back.SetActive(!face.IsActive());
        };
    };
    const Property width = Prop::ScaleX(body);
    card.animator = card.object().Add<Animator>();
    Animator& animator = *card.animator;
    // All cards start together but later places take longer, 0.35 s for the first and 0.79 s for
    // the twelfth, so the deal runs across the board.
    animator.AddState("deal", 0.35f + 0.04f * static_cast<float>(place))
        .Each([&body, &face, &back](float) {
            // Brings back a card that rose off the board in the last round and takes it out of the
            // foreground.
            body.position = {};
            body.layer.reset();
            face.SetActive(false);
            back.SetActive(true);
        })
        .Animate(Prop::Scale(body), {0, 1}, Ease::Back);
    animator.AddState("turn up", TURN_TIME)
        .To(Prop::ScaleY(body), 1)
        .Animate(width, {1, 0, 1})
        .Each(turn(true));
    animator.AddState("turn down", TURN_TIME).Animate(width, {1, 0, 1}).Each(turn(false));
    animator.AddState("BtnScale", 0.7f)
        .Animate(Prop::Scale(body), {1, 1.16f, 1, 1.08f})
        .Each([&body, show = turn(true)](float) {
            // Lifts the pair above its neighbours, for the cards grow past their slots and then
            // fly over the board.
            body.layer = Layer::Foreground;
            // The second card is celebrated as soon as it is tapped, which may cut off its turn
            // before the sides swap; this makes sure that the face shows.
            show(1);
        });
    // Only the body leaves, so the pale slot stays behind and the grid keeps its layout.
    animator.AddState("rise", 0.9f).To(Prop::Y(body), RISE_HEIGHT, Ease::In);
}

MemoryCard& AddCard(Object& board, Vec2 size, int place) {
    Object& slot = Kit::Box(board, fmt::format("card {}", place), {.size = size},
                            Palette::WHITE.WithAlpha(0.35f), Kit::CORNER_RADIUS)
                       .object();
    auto& card = slot.Add<MemoryCard>();
    Object& body = slot.AddChild("body", FILL);
    Object& back =
        body.AddChild("back", FILL).Add<Shape>(Palette::LOGIC, Kit::CORNER_RADIUS, Kit::LIP).object();
    Kit::Image(back, Picture("pairs/kuvo_memoriin_card-back"), FILL);
    Object& face =
        body.AddChild("face", FILL).Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS, Kit::LIP).object();
    // Picture and word share the face; Deal fills one of them and blanks the other.
    card.picture = Kit::Image(face, {}, {.stretch = {0.8f, 0.8f}});
    card.word = Kit::Label(face, "", {.size = {-6, -6}, .stretch = {1, 1}}, {.size = 16, .minScale = 0.35f});
    // Deal fetches this component from the label each time, so it has to be there before the first
    // round.
    card.word->object().Add<LanguageReplacer>();
    Animate(card, body, face, back, place);
    return card;
}

}  // namespace

void BuildPairsScene(Scene& scene, int level) {
    const Level& tuning = LEVELS[level];
    auto& game = AddGame<MemoryManager>(scene, Picture("pairs/backdrop"));
    game.difficulty = level;
    game.numberOfSets = tuning.pairs;
    game.SESSION_COUNT = tuning.rounds;
    game.PLAY_END_CLIP_ON_SESSION = -1;
    game.gameStartClip =
        level == MemoryManager::WORD_LEVEL ? Speech("pairs.words.intro") : Speech("pairs.intro");
    game.callToAction = Speech("pairs.calltoact");
    game.cardClickClip = Sound("ui/flip");
    for (const Word& word : WordTable::InGroups(tuning.wordGroups)) {
        // The number of sets so far becomes the new set's setIdx, counting 0, 1, 2 and so on.
        // Pairs are matched by it, so it must be unique.
        game.cardSets.push_back(
            {static_cast<int>(game.cardSets.size()), word.picture, word.Name(), word.Spoken()});
    }

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = PLAY_FIELD.Center()},
                              {.columns = tuning.columns, .gap = {GAP, GAP + 1}});
    for (int place = 0; place < 2 * tuning.pairs; ++place) {
        MemoryCard& card = AddCard(board, tuning.cardSize, place);
        // The captured place is also the card's index in game.cards, because cards are appended in
        // the same order; OpenCard depends on that.
        card.object().Add<Button>().onDown.Add(&game, [&game, place] { game.OpenCard(place); });
        game.cards.emplace_back(card);
    }
}
