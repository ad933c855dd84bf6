/*
 * Builds the letter and the number scene from one shared board. AddTapGame makes four cards with
 * their animations and lets each click pass its place to LetterTag; the two builders add only what
 * differs. Labels and feedback animators are appended in the same loop, so one place number fits
 * both lists.
 */
#include "games/language/tapletter/TapLetterScene.h"

#include "framework/GameScene.h"
#include "games/language/common/LetterColors.h"
#include "games/language/tapletter/Alphabet2Manager.h"

namespace {

constexpr int PLACES = 4;
constexpr Vec2 CARD_SIZE{92, 70};
// The cards are away from 0.3 s to 1.1 s of this, which is when the game changes their letters.
constexpr float SWAP_TIME = 1.5f;

Alphabet2Manager& AddTapGame(Scene& scene, Picture backdrop) {
    auto& game = AddGame<Alphabet2Manager>(scene, std::move(backdrop));
    game.SESSION_COUNT = 6;
    game.SESSION_START_DELAY = 3.4f;
    game.ENDGAME_DISPLAY_DELAY = 2.5f;
    game.disableDimmer = true;
    game.colors = LETTER_COLORS;

    Object& board = Kit::Grid(*game.gameContainer, "board", {.at = {12, -16}}, {.columns = 2, .gap = {9, 9}});
    auto& spawner = game.gameContainer->Add<Animator>();
    AnimationState& appear = spawner.AddState("appear", 0.5f);
    // CheckObject plays this state by its name, so the two must agree.
    AnimationState& swap = spawner.AddState("letter_spawner", SWAP_TIME);
    for (int place = 0; place < PLACES; ++place) {
        Object& slot = board.AddChild("slot", {.size = CARD_SIZE});
        Button& card = Kit::Card(slot, fmt::format("answer {}", place), FILL);
        // A card takes the pointer only at its full size, never while it pops in or turns.
        const auto whole = [&card](float progress) { card.object().takesPointer = progress >= 1; };
        // The slot is scaled and not the card, which carries the answer feedback, so the two
        // animations work on separate objects.
        appear.Animate(Prop::Scale(slot), {0, 1}, Ease::Back).Each(whole);
        // The key times are fractions of SWAP_TIME: 0.2 * 1.5 = 0.3 s and 0.72 * 1.5 = 1.08 s
        // bound the time at scale 0.
        swap.Animate(Prop::Scale(slot), Curve::Keyed({{0, 1}, {0.2f, 0}, {0.72f, 0}, {0.92f, 1.07f}, {1, 1}}))
            .Each(whole);

        // The place is captured by value, since the loop variable is gone by the time of a click.
        card.onClick.Add(&game, [&game, place] { game.LetterTag(place); });
        game.letterClickAnimators.emplace_back(Kit::AnswerFeedback(card.object()));
        game.letters.emplace_back(
            Kit::Label(card.object(), "", {.size = {-16, -12}, .stretch = {1, 1}},
                       {.size = 62, .wrap = false, .minScale = 0.4f, .centersInk = true, .lip = 1.6f}));
    }
    return game;
}

}  // namespace

void BuildTapLetterScene(Scene& scene) {
    Alphabet2Manager& game = AddTapGame(scene, Picture("tapletter/fair"));
    game.alphabet = GameHost::Current()->appSettings->currentLanguageSettings->alphabet.letters;
    game.gameStartClip = Speech("14.3.intro");
    game.callToAction = Speech("14.calltoact");
}

void BuildTapNumberScene(Scene& scene) {
    Alphabet2Manager& game = AddTapGame(scene, Picture("tapletter/beach"));
    // With this off, Setup fills the alphabet with numbers, so none is given here.
    game.isAlphabetGame = false;
    game.gameStartClip = Speech("2.intro");
    game.callToAction = Speech("2.calltoact");
}
