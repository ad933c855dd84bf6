/*
 * Builds the basket scene and its three variants for letters, consonants and numbers.
 * AddBasketGame does the shared work and returns the game, so that each builder can change flags
 * and clips before Setup reads them. The basket comes before the letters, because every letter
 * keeps a reference to the bucket and joins its item list. Positions on the basket are relative to
 * its foot, those of the letters to their container.
 */
#include "games/language/basket/BasketScene.h"

#include "framework/GameScene.h"
#include "games/language/basket/Alphabet3Manager.h"
#include "games/language/common/LetterColors.h"

namespace {

// Two rows of three, 62 apart in both directions, so letters of 52 leave gaps of 10. The right
// column ends at x 64, clear of the basket's reach, which starts at 83.
constexpr Vec2 LETTER_PLACES[] = {{-86, 20}, {-24, 20}, {38, 20}, {-86, -42}, {-24, -42}, {38, -42}};
constexpr Vec2 LETTER_SIZE{52, 52};

// The basket's parts are measured from the middle of its foot.
constexpr Vec2 BASKET_FOOT{125, -63};
// With the pivot at the bottom the picture grows upwards from the foot, from y -63 to about 13.
constexpr Placement BASKET_PICTURE{.size = {100, 76.3f}, .pivot = Anchor::BOTTOM};
constexpr Vec2 BASKET_REACH{84, 96};  // Taller than it looks, to catch a letter held just over it.
constexpr float FLOOR_HEIGHT = 22;
// The wall's top falls from 84 at the outside to 54 at the inside, so a letter landing on it
// slides inwards. The space between both walls is 64 wide, enough for a letter of 52 or the Hindi
// edition's 60.
constexpr Vec2 RIGHT_WALL[] = {{32, 0}, {68, 0}, {68, 84}, {32, 54}};  // Its slope makes a funnel.

// Needs the bucket and the letter container to be set. The order of the calls matters, since
// ShowLetters fills the items by index.
void AddLetter(Alphabet3Manager& game, Vec2 place) {
    std::vector<Ref<Items>>& items = game.bucket->items;
    Object& letter = game.letterContainer->AddChild(fmt::format("letter {}", items.size()),
                                                    {.at = place, .size = LETTER_SIZE});
    letter.Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS, Kit::LIP);
    letter.Add<Collider>();
    letter.Add<RigidBody>(RigidBody::Type::Dynamic);
    auto& item = letter.Add<Items>();
    item.bucketManager = game.bucket;
    // Stretched to its parent less a margin of 7 by 4, the label follows when ShowLetters resizes
    // a letter. Long texts shrink on one line, from 42 down to 14.7 at the least.
    item.label = Kit::Label(letter, "", {.size = {-7, -4}, .stretch = {1, 1}},
                            {.size = 42, .wrap = false, .minScale = 0.35f, .centersInk = true, .lip = 1.2f});
    items.emplace_back(item);
}

// Adds the solid parts of the basket. Floor and walls start inactive, so they hold nothing until
// they are switched on, and the bucket keeps a reference to each for that.
void AddInside(Bucket& bucket) {
    Object& floor = bucket.object().AddChild(
        "floor", {.size = {BASKET_REACH.x, FLOOR_HEIGHT}, .pivot = Anchor::BOTTOM, .active = false});
    floor.tag = "DeziCollider";
    floor.Add<Collider>();
    floor.Add<RigidBody>(RigidBody::Type::Static);
    bucket.deziCollider = floor;

    Object& walls = bucket.object().AddChild("walls", {.active = false});
    // The left wall is the right one mirrored: corner (32, 54) becomes (-32, 54).
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> corners;
        for (const Vec2 corner : RIGHT_WALL) corners.emplace_back(side * corner.x, corner.y);
        walls.Add<Collider>(std::move(corners));
    }
    walls.Add<RigidBody>(RigidBody::Type::Static);
    bucket.deziBoxCollider = walls;
}

void AddBasket(Alphabet3Manager& game) {
    Object& basket = game.gameContainer->AddChild("basket", {.at = BASKET_FOOT});
    auto& bucket = basket.Add<Bucket>();
    // Set at once, because AddLetter reads it for every letter.
    game.bucket = bucket;
    bucket.a3m = game;
    bucket.opening = {{90, 30}, {160, 110}};
    bucket.dropZone = {{90, 45}, {150, 85}};
    bucket.bc = basket.Add<Collider>(Collider::Box{BASKET_REACH});
    // Raised by half its height, the box stands on the foot instead of being centred on it. It
    // spans y -63 to 33, some 20 above the picture's rim.
    bucket.bc->offset = {0, BASKET_REACH.y / 2};
    basket.Add<RigidBody>(RigidBody::Type::Static);
    AddInside(bucket);

    // The pictures have an object of their own, so the shake turns and squashes them without
    // moving the basket's colliders.
    Object& figure = basket.AddChild("figure", {.layer = Layer::Background});
    Kit::Image(figure, Picture("basket/back"), BASKET_PICTURE);
    bucket.frontDezi = Kit::Image(figure, Picture("basket/front"), BASKET_PICTURE).object();
    game.Dezi = figure.Add<Animator>();
    game.Dezi->AddState("still");
    // Played by name from CorrectLetterTag. Its 1.1 seconds fit well within the 3 seconds of
    // celebration.
    game.Dezi->AddState("bucketShake", 1.1f)
        .Animate(Prop::Rotation(figure), {0, 6, -4, 5, -3, 2, 0})
        .Animate(Prop::ScaleY(figure), {1, 0.92f, 1.05f, 1, 1, 1, 1});
}

// A pointing hand whose fingertip travels through the points.
Object& AddGuideHand(Object& parent, Curve x, Curve y) {
    // Equals GUIDE_HAND_TIME in the game manager, which hides the hand after that time. A longer
    // movement would be cut off before it fades out.
    constexpr float TIME = 2.3f;
    Object& hand = Kit::Image(parent, Picture("emoji/backhand-index-pointing-up"),
                              {.size = {36, 36},
                               .pivot = {-0.2f, 0.9f},
                               .layer = Layer::Foreground,
                               .order = 1,
                               .active = false})
                       .object();
    // The hand fades in during the first tenth of the time, 0.23 seconds, and out during the last.
    hand.Add<Animator>()
        .AddState("point", TIME)
        .Animate(Prop::X(hand), std::move(x))
        .Animate(Prop::Y(hand), std::move(y))
        .Animate(Prop::Alpha(hand), Curve::Keyed({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}}));
    return hand;
}

Alphabet3Manager& AddBasketGame(Scene& scene) {
    auto& game = AddGame<Alphabet3Manager>(scene, Picture("basket/backdrop"));
    // A default only: Setup replaces it in the Hindi edition and in development mode.
    game.SESSION_COUNT = 6;
    game.SESSION_START_DELAY = 1.2f;
    game.ENDGAME_DISPLAY_DELAY = 2;
    game.disableDimmer = true;
    game.gameStartClip = Speech("14.4.intro");
    game.callToAction = Speech("14.2.calltoact");
    game.liftSound = Sound("ui/drag");
    game.colors = LETTER_COLORS;
    // Used in the Hindi edition alone; the others keep LETTER_SIZE.
    game.narrowLetterSize = {40, 45};
    game.wideLetterSize = {60, 45};

    AddBasket(game);
    game.letterContainer = game.gameContainer->AddChild("letters");
    for (const Vec2 place : LETTER_PLACES) AddLetter(game, place);
    // The first looks over the letters, and the second shows the way to the basket.
    game.guideHand = {AddGuideHand(*game.gameContainer, {-86, -24, 38}, {4, -54, 4}),
                      AddGuideHand(*game.gameContainer, {-24, 125, 125}, {-11, 44, 12})};
    return game;
}

}  // namespace

void BuildLetterBasketScene(Scene& scene) {
    AddBasketGame(scene);
}

void BuildConsonantBasketScene(Scene& scene) {
    // isAlphabetGame stays true, so the clips are still looked up as letters while the alphabet
    // holds consonants only.
    AddBasketGame(scene).consonants = true;
}

void BuildNumberBasketScene(Scene& scene) {
    Alphabet3Manager& game = AddBasketGame(scene);
    // Switches the alphabet, the asset label and the clip names to numbers together. The two clips
    // below replace those for letters.
    game.isAlphabetGame = false;
    game.gameStartClip = Speech("3.intro");
    game.callToAction = Speech("3.calltoact");
}
