/*
 * Builds the bird game for one level: it fills a BirdManager with clips and bird kinds, then lays
 * out four or six perches with a tappable bird place on each. The places start without pictures,
 * which the manager deals at each round. A place's index in spriteHolders is also the index its
 * button passes on, so the two must stay in step.
 */
#include "games/world/birds/BirdScene.h"

#include "framework/GameScene.h"
#include "games/world/birds/BirdManager.h"
#include "localization/I18n.h"

namespace {

// Read side by side with SCALES by index, so a new kind needs an entry at the same position in
// both.
constexpr std::array KINDS{"blackbird", "crow", "cuckoo", "duck", "seagull", "owl", "lark"};
// How large each kind sits, from the smallest.
constexpr std::array SCALES{0.85f, 1.0f, 0.95f, 1.0f, 1.0f, 1.0f, 0.8f};
constexpr int LEAD_INS = 3;
constexpr int ROUNDS = 5;

constexpr Vec2 BIRD_SIZE{62, 62};
constexpr Vec2 PERCH_SIZE{78, 20};
constexpr float PERCH_BELOW = 27;
constexpr std::array<Vec2, 6> SIX_PLACES{{{-80, 26}, {12, 26}, {104, 26}, {-80, -44}, {12, -44}, {104, -44}}};
constexpr std::array<Vec2, 4> FOUR_PLACES{{{-86, 14}, {-18, -40}, {50, 16}, {118, -40}}};

// With a single wing picture per kind, SetWings keeps the sitting picture as the body. newBirdsFly
// stays false, so these birds take off without the climb.
BirdManager::BirdSet Kind(int k) {
    const std::string kind = KINDS[k];
    return {.birdNameString = I18n::GetContentText("birds." + kind),
            .birdSprites = {Picture("birds/" + kind)},
            .questionAudio = Speech("birds." + kind + ".find"),
            .birdSound = Sound("birds/song-" + kind),
            .birdName = Speech("birds." + kind),
            .wings = {Picture("birds/" + kind + "-flap")},
            .birdFacingRight = true,
            .scale = SCALES[k]};
}

// `at` is the bird's middle. For a place at y 26 the container's foot lies at 26 - 31 = -5 and the
// perch at 26 - 27 = -1.
void AddHolder(BirdManager& game, Object& parent, Vec2 at, int index) {
    Kit::Image(parent, Picture("birds/perch"), {.at = at - Vec2{0, PERCH_BELOW}, .size = PERCH_SIZE});
    // Standing on its feet, a bird grows and shrinks on its perch.
    Object& container = parent.AddChild(fmt::format("bird {}", index),
                                        {.at = at - Vec2{0, BIRD_SIZE.y / 2}, .size = BIRD_SIZE, .pivot = Anchor::BOTTOM});
    Button& button = container.Add<Button>();
    button.pressedScale = 1;
    // The level is read at the tap, not when the button is built.
    button.onClick.Add(&game, [&game, index] {
        if (game.difficulty == 0) {
            game.ClickOnBird(index);
        } else {
            game.SelectBird(index);
        }
    });
    Sprite& bird = Kit::Image(container, {}, FILL);
    Sprite& wings = Kit::Image(container, {}, {.stretch = {1, 1}, .active = false});
    Animator& animator = bird.object().Add<Animator>();
    animator.AddState("idle");
    animator.AddState("bird_jump", 0.5f)
        .Animate(Prop::Y(bird.object()), Curve::Keyed({{0, 0}, {0.3f, 10}, {0.6f, 0}, {0.8f, 4}, {1, 0}}))
        .Then("idle");
    game.spriteHolders.push_back({container, bird, wings, animator});
}

}  // namespace

void BuildBirdsScene(Scene& scene, int level) {
    auto& game = AddGame<BirdManager>(scene, Picture("birds/backdrop"));
    // StartGame looks this source up on the same object; the songs are played through it.
    game.object().Add<AudioSource>();
    game.difficulty = level;
    // BirdManager::Setup lowers this to one round at level 0.
    game.SESSION_COUNT = ROUNDS;
    game.SESSION_START_DELAY = 2;
    game.gameStartClip = Speech(fmt::format("birds.intro.{}", level));
    game.callToActionClips = {Speech("birds.calltoact.1"), Speech("birds.calltoact.2")};
    game.correctAudio = Speech("birds.praise");
    for (int i = 1; i <= LEAD_INS; ++i) game.lvl3SessionStartClips.push_back(Speech(fmt::format("birds.lead.{}", i)));
    for (int k = 0; k < std::ssize(KINDS); ++k) game.birdSets.push_back(Kind(k));

    Object& field = *game.gameContainer;
    const auto places = level == 0 ? std::span<const Vec2>(FOUR_PLACES) : std::span<const Vec2>(SIX_PLACES);
    for (int i = 0; i < std::ssize(places); ++i) AddHolder(game, field, places[i], i);
    // Must not exceed the number of places added above, because the manager uses it to index
    // spriteHolders.
    game.TOTAL_ELEMENT_COUNT = static_cast<int>(places.size());
}
