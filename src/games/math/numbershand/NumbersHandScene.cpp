/*
 * Builds two scenes for counting on fingers: one hand for 1 to 5, and two hands for 6 to 10, where
 * a resting left hand stands for five. AddNumbersGame sets up what both share, namely the manager,
 * its clips, the number cards and the tappable Kuvo; each scene then adds its hands and connects
 * them. Taps go to NumbersManager, and the animators answer through the triggers and bools named
 * here. A hand's "change" state calls SwapFingers, which shows another of its five ready-made
 * finger sets.
 */
#include "games/math/numbershand/NumbersHandScene.h"

#include "framework/GameScene.h"
#include "framework/mascot/Mascot.h"
#include "games/math/numbershand/NumbersManager.h"

namespace {

constexpr int BUTTONS = 5;
constexpr float ROW_Y = -70;
constexpr Vec2 BUTTON_SIZE{40, 40};
constexpr float BUTTON_GAP = 10;
constexpr Vec2 STAR_SIZE{11, 11};
constexpr Color UNTAPPED_STAR = Color::Hex(0xD9D6E8);
constexpr Color ACTIVE_CARD = Color::Hex(0x2F7FE0);  // Deep enough for a white numeral.

// A hand in its own units, from the middle of its rectangle; a finger grows up from its base.
constexpr Vec2 HAND_SIZE{100, 124};
constexpr float HAND_BASE_Y = -47;  // The bottom of the hand, on the play field.
constexpr float ONE_HAND_X = 26;
constexpr float TWO_HANDS_STEP = 64;  // From the middle to each hand.
constexpr float TWO_HANDS_SCALE = 0.9f;
constexpr Vec2 PALM_SIZE{84, 72};
constexpr float PALM_Y = -26;
constexpr float FINGER_WIDTH = 19;
constexpr float FINGER_BASE_Y = -2;
constexpr float FOLDED = 0.42f;  // A bent finger shows its knuckle above the palm.
// Measured for a right hand; AddFingerSet multiplies x by `side`, so a left hand is the mirror
// image.
struct Finger {
    float x;
    float length;
    float baseY;
};
// From the little finger to the index; a hand counts from the index and ends with the thumb.
constexpr std::array<Finger, 4> FINGERS{
    {{-29, 40, -6}, {-9.5f, 50, FINGER_BASE_Y}, {9.5f, 55, FINGER_BASE_Y}, {29, 51, FINGER_BASE_Y}}};
constexpr Vec2 THUMB_BASE{33, -36};
constexpr Vec2 THUMB_SIZE{22, 44};
constexpr float THUMB_UP = -38;     // Degrees; it leans away from the hand.
constexpr float THUMB_FOLDED = 62;  // Across the palm.
// Each finger takes this long to rise, this long after the one before it.
constexpr float RISE_TIME = 0.28f;
// Shorter than RISE_TIME, so neighbouring fingers overlap as they rise.
constexpr float RISE_STEP = 0.12f;

// The fingers of a hand that shows `count`, rising in counting order whenever it is shown.
Object& AddFingerSet(Object& pose, int count, float side) {
    // Starts hidden, as a hand shows one set at a time.
    Object& set = pose.AddChild(fmt::format("{} fingers", count), {.stretch = {1, 1}, .active = false});
    // Lasts until the last finger is up: 0.28 s for one finger, 4 * 0.12 + 0.28 = 0.76 s for five.
    const float riseLength = RISE_STEP * static_cast<float>(count - 1) + RISE_TIME;
    auto& animator = set.Add<Animator>();
    AnimationState& rise = animator.AddState("rise", riseLength);
    animator.AddState("up");
    rise.Then("up");
    // Turns a finger's start and rise into fractions of the whole state, holding the value before
    // and after. For three fingers the state lasts 0.52 s, so order 1 moves from about 0.23 to
    // 0.77 and order 2 ends exactly at 1.
    const auto keys = [riseLength](int order, float from, float to) {
        const float start = RISE_STEP * static_cast<float>(order) / riseLength;
        const float end = start + RISE_TIME / riseLength;
        return Curve::Keyed({{0, from}, {start, from}, {end, to}, {1, to}});
    };
    for (int finger = 0; finger < 4; ++finger) {
        const Finger& shape = FINGERS[finger];
        Sprite& image = Kit::Image(
            set, Picture("numbershand/finger"),
            {.at = {side * shape.x, shape.baseY}, .size = {FINGER_WIDTH, shape.length}, .pivot = {0, -1}});
        // The array runs from the little finger to the index, so the order is reversed: for a
        // count of 2, entries 3 and 2 get orders 0 and 1 and rise, while the other two stay
        // folded.
        const int order = 3 - finger;  // The index comes first.
        // The pivot is at the finger's base, so scaling the height folds it downwards.
        image.object().scale.y = FOLDED;
        if (order < count) rise.Animate(Prop::ScaleY(image.object()), keys(order, FOLDED, 1), Ease::Out);
    }
    // The palm's top edge is at -26 + 36 = 10, above the finger bases. A folded index reaches -2 +
    // 51 * 0.42, about 19.4, and so still shows some 9 units.
    Kit::Image(set, Picture("numbershand/palm"), {.at = {0, PALM_Y}, .size = PALM_SIZE});
    Sprite& thumb = Kit::Image(set, Picture("numbershand/thumb"),
                               {.at = {side * THUMB_BASE.x, THUMB_BASE.y},
                                .size = THUMB_SIZE,
                                .pivot = {0, -1},
                                .rotation = side * THUMB_FOLDED});
    // The thumb takes part only in a count of five, as order 4 after the four fingers; in the
    // other sets it stays across the palm. `side` flips the angles for a left hand.
    if (count == 5)
        rise.Animate(Prop::Rotation(thumb.object()), keys(4, side * THUMB_FOLDED, side * THUMB_UP));
    return set;
}

// What a scene needs from a finished hand to connect it to the manager. The button belongs to the
// hand's root object.
struct Hand {
    Ref<NumbersHand> hand;
    Ref<Animator> animator;
    Button* button;
};

// `side` is 1 for a right hand, seen from its palm, and -1 for a left one.
Hand AddHand(Object& parent, const std::string& name, Vec2 at, float scale, float side) {
    // The pivot is at the bottom, so hands of any scale stand on the same base line.
    Object& root = parent.AddChild(name, {.at = at, .size = HAND_SIZE, .pivot = {0, -1}, .scale = scale});
    // The animations squash and tilt this inner object, which leaves the position and scale of the
    // root untouched.
    Object& pose = root.AddChild("pose", {.anchor = {0, -1}, .pivot = {0, -1}, .stretch = {1, 1}});
    auto& hand = root.Add<NumbersHand>();
    // Added in ascending order, because NumbersHand finds the set for n at index n - 1.
    for (int count = 1; count <= BUTTONS; ++count) hand.fingers.emplace_back(AddFingerSet(pose, count, side));
    // The open hand is what shows before any number has been chosen.
    hand.fingers.back()->SetActive(true);

    auto& animator = root.Add<Animator>();
    // Put on all four states, so that a new tap is answered even in the middle of a movement.
    const auto react = [](AnimationState& state) -> AnimationState& {
        return state.OnTrigger("numberWasChanged", "change")
            .OnTrigger("sameNumberClicked", "same")
            .OnTrigger("napudClicked", "wave");
    };
    react(animator.AddState("idle"));
    react(animator.AddState("change", 0.4f)
              .Animate(Prop::ScaleY(pose), {1, 0.88f, 1.04f, 1})
              // The fingers change with the tap; the squash follows them.
              .At(0, [&hand] { hand.SwapFingers(); })
              .Then("idle"));
    // No set is swapped here, so the fingers would not move by themselves; the shown set's rise is
    // played again to repeat the count.
    react(animator.AddState("same", 0.5f)
              .Animate(Prop::Rotation(pose), {0, 6, -6, 3, 0})
              .At(0,
                  [&hand] {
                      // A current number of 0 has no finger set, and the index would be -1.
                      if (hand.currentNumber > 0)
                          hand.fingers[hand.currentNumber - 1]->Get<Animator>().Play("rise");
                  })
              .Then("idle"));
    react(
        animator.AddState("wave", 0.9f).Animate(Prop::Rotation(pose), {0, 10, -10, 10, -10, 0}).Then("idle"));
    return {hand, animator, &root.Add<Button>()};
}

// A number's card: its numeral, and a star that lights up once it has been tapped.
void AddNumberButton(NumbersManager& game, Object& row, int place, int number) {
    Object& slot = row.AddChild("slot", {.size = BUTTON_SIZE});
    // The pop scales the slot while a second animator paints the card inside it, so the two can
    // run together whatever state the card is in.
    auto& click = slot.Add<Animator>();
    click.AddState("rest");
    click.AddState("Button_Click", 0.3f).Animate(Prop::Scale(slot), {1, 1.12f, 1}).Then("rest");

    Button& card = Kit::Card(slot, fmt::format("number {}", number), FILL);
    Shape& face = card.object().Get<Shape>();
    Text& numeral = Kit::Label(card.object(), std::to_string(number), {.size = {-6, -6}, .stretch = {1, 1}},
                               {.size = 25, .wrap = false, .minScale = 0.5f, .centersInk = true});
    Sprite& star = Kit::Image(card.object(), Picture("ui/star"),
                              {.at = {-4, -4}, .size = STAR_SIZE, .anchor = {1, 1}}, UNTAPPED_STAR);

    auto& look = card.object().Add<Animator>();
    // The colours are captured by value, since they are parameters that end with this call; the
    // shape and the text are components and are captured by reference.
    const auto paint = [&face, &numeral](Color card, Color ink) {
        return [&face, &numeral, card, ink](float) {
            face.color = card;
            numeral.style.color = ink;
        };
    };
    // Two held states remember whether the card was active when it was pressed, so a release
    // returns it to the right look. If isActive turns true during "held", the release leads to
    // "normal" and from there to "active".
    look.AddState("normal")
        .Each(paint(Palette::WHITE, Palette::INK))
        .OnBool("isDown", true, "held")
        .OnBool("isActive", true, "active");
    look.AddState("active")
        .Each(paint(ACTIVE_CARD, Palette::WHITE))
        .OnBool("isDown", true, "held active")
        .OnBool("isActive", false, "normal");
    look.AddState("held").Each(paint(Palette::MIST, Palette::SOFT_INK)).OnBool("isDown", false, "normal");
    look.AddState("held active")
        .Each(paint(ACTIVE_CARD.Paler(0.35f), Palette::WHITE))
        .OnBool("isDown", false, "active");

    // The handlers get the card's position counted from 1, not its numeral: in the scene for 6 to
    // 10, the card that shows 8 reports 3.
    const int button = place + 1;
    card.onDown.Add(&game, [&game, button] { game.OnNumberButtonDown(button); });
    card.onUp.Add(&game, [&game, button] { game.OnNumberButtonUp(button); });
    card.onClick.Add(&game, [&game, button] { game.OnNumberButtonClick(button); });
    // The three lists grow together, so one index means the same card in each.
    game.buttons.emplace_back(look);
    game.buttonTexts.emplace_back(numeral);
    game.buttonPictures.emplace_back(star);
}

// Kuvo's mouth follows the game's own beat while he speaks.
class KuvoMouth final : public Component {
public:
    Ref<NumbersManager> game;
    Ref<Mascot> mascot;

private:
    void LateUpdate() override {
        // With the idle sprite off, the mouth is open; with it on while speech plays, the mouth is
        // shut between beats. With the idle sprite on and no speech, the rig is left alone.
        if (!game->kuvoIdleSpriteEnabled || MainSoundManager::Get().speechAudioSource->IsPlaying()) {
            const bool open = !game->kuvoIdleSpriteEnabled;
            mascot->rig.openMouth->SetActive(open);
            mascot->rig.openMouth->scale.y = 1;
            mascot->rig.smile->SetActive(!open);
        }
    }
};

// Kuvo hops when tapped.
void MakeKuvoTappable(NumbersManager& game) {
    // Needs a Mascot somewhere below the game's kuvo object.
    Mascot& mascot = *game.kuvo->object().FindBelow<Mascot>();
    Object& figure = *mascot.rig.figure;
    Object& target = mascot.object().AddChild("Kuvo", FILL);
    target.Add<Button>().onClick.Add(&game, [&game] { game.OnKuvoClick(); });
    auto& hop = target.Add<Animator>();
    hop.AddState("idle").OnTrigger("kuvoClicked", "hop");
    // The button and this animator sit on the target, but the movement is applied to the mascot's
    // figure.
    hop.AddState("hop", 0.5f).Animate(Prop::Scale(figure), {1, 1.12f, 0.96f, 1}).Then("idle");
    game.kuvoAnimator = hop;

    auto& mouth = mascot.object().Add<KuvoMouth>();
    mouth.game = game;
    mouth.mascot = mascot;
}

// The range is half open: {6, 11} means the numbers 6 to 10.
NumbersManager& AddNumbersGame(Scene& scene, NumbersManager::Range range) {
    auto& game = AddGame<NumbersManager>(scene, Picture("numbershand/backdrop"));
    game.SESSION_COUNT = 10;
    game.NumbersRange = range;
    game.gameStartClip = Speech("1.intro");
    game.callToAction = Speech("1.calltoact");
    for (int number = range.From; number < range.To; ++number)
        game.numberAndHandClips.push_back(Speech(fmt::format("number.{}", number)));
    // Must come after the numbers: a number's clip is at number - From, and the hand's clip
    // follows at the end, index 5 for five numbers.
    game.numberAndHandClips.push_back(Speech("numbershand.hand"));
    game.kuvoClips = {Speech("numbershand.kuvo.1"), Speech("numbershand.kuvo.2"),
                      Speech("numbershand.kuvo.3")};
    game.myFingersClip = Speech("numbershand.fingers");
    game.defaultMaterial = Palette::SUN;

    Object& row = Kit::Grid(*game.gameContainer, "numbers", {.at = {ONE_HAND_X, ROW_Y}},
                            {.columns = LayoutStyle::ROW, .gap = {BUTTON_GAP, 0}});
    for (int place = 0; place < range.To - range.From; ++place)
        AddNumberButton(game, row, place, range.From + place);
    game.numberContainer = row;
    MakeKuvoTappable(game);
    return game;
}

}  // namespace

void BuildNumbersHandScene(Scene& scene) {
    NumbersManager& game = AddNumbersGame(scene, {1, BUTTONS + 1});
    const Hand hand = AddHand(*game.gameContainer, "hand", {ONE_HAND_X, HAND_BASE_Y}, 1, 1);
    game.hand = hand.hand;
    game.handAnimator = hand.animator;
    hand.button->onClick.Add(&game, [&game] { game.OnHandClick(); });
}

void BuildNumbersHandTenScene(Scene& scene) {
    NumbersManager& game = AddNumbersGame(scene, {BUTTONS + 1, 2 * BUTTONS + 1});
    // The hands stand at 26 - 64 = -38 and 26 + 64 = 90, evenly around ONE_HAND_X. The side of -1
    // makes this one a left hand.
    const Hand resting = AddHand(*game.gameContainer, "resting hand",
                                 {ONE_HAND_X - TWO_HANDS_STEP, HAND_BASE_Y}, TWO_HANDS_SCALE, -1);
    game.staticHand = resting.hand;
    game.staticHandAnimator = resting.animator;
    // The resting hand counts for five, which leaves 1 to 5 for the other: 8 is 5 + 3.
    game.staticHandValue = BUTTONS;
    resting.button->onClick.Add(&game, [&game] { game.OnStaticHandClick(); });

    const Hand hand =
        AddHand(*game.gameContainer, "hand", {ONE_HAND_X + TWO_HANDS_STEP, HAND_BASE_Y}, TWO_HANDS_SCALE, 1);
    game.hand = hand.hand;
    game.handAnimator = hand.animator;
    hand.button->onClick.Add(&game, [&game] { game.OnHandClick(); });
}
