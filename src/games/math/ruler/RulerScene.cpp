/*
 * Assembles the ruler game: the table of things becomes question sets, and the thing's stage, the
 * ruler and the answer cards are added under the game's container and handed to RulerManager. The
 * manager then drives them, calling a set's template each round to build the thing, listening to
 * the ruler's move event and receiving card taps through OnAnswerSelect.
 */
#include "games/math/ruler/RulerScene.h"

#include "framework/GameScene.h"
#include "games/math/ruler/RulerManager.h"

namespace {

using QuestionSet = RulerManager::QuestionSet;

constexpr int ROUNDS = 5;
// One unit of the ruler in the world. The ruler's picture is 11.2 units long and 2 high, with its
// nought 0.6 units from its left end; each thing's picture is exactly its length in units wide.
constexpr float UNIT = 14;
constexpr Vec2 RULER_SIZE{11.2f * UNIT, 2 * UNIT};
constexpr Vec2 RULER_AT{-8, -62};
constexpr Vec2 OBJECT_AT{-8, 24};
// The ruler must overlap this: the table, clear of the mascot and the answers.
constexpr Rect BORDERS{{-120, -98}, {124, 70}};
// The fingers keep the whole ruler under the progress bar and left of the answers.
constexpr Rect IN_SIGHT{{-176, -100}, {124, 74}};

constexpr float ANSWERS_X = 146;
constexpr Vec2 ANSWER_SIZE{40, 36};
constexpr float ANSWER_GAP = 6;
constexpr float NUMBER_SIZE = 24;

constexpr float SHAKE_TURN = 3;  // Degrees.
constexpr float SHAKE_SWING = 0.5f;
constexpr float APPEAR_TIME = 0.4f;

// A thing to measure: its picture "ruler/<id>" is `units` long and `height` units high.
struct Thing {
    const char* id;
    // Natural width in ruler units and the divisor of the round's scale, so it must not be 0. A
    // pencil of 3 units is 42 wide; at a drawn length of 6 it is scaled by 2 to 84, which is 6 *
    // 14.
    int units;
    // Upper end of the random length, itself included; it must not be below `units`.
    int longest;
    float height;
    bool flipX = false, flipY = false, turns = false;
};

// India's edition asks the first three, at the lengths given in DEMO_LENGTHS.
constexpr Thing THINGS[] = {
    // id, units, longest, height, flipX, flipY, turns
    {"pencil", 3, 8, 0.5f, false, true},       {"carrot", 2, 6, 0.6f, false, true},
    {"fish", 2, 5, 1.1f, false, true},         {"worm", 2, 7, 0.56f, true, true},
    {"spoon", 2, 5, 0.5f, false, false, true}, {"key", 2, 4, 0.7f, true, false, true},
    {"caterpillar", 3, 8, 0.8f, false, true},  {"leaf", 2, 5, 1.0f, false, true, true},
};
// In India's edition the round counter is the index into the demo sets made from these, so there
// must be one for each of its 3 rounds.
constexpr int DEMO_LENGTHS[] = {5, 3, 4};

QuestionSet SetOf(const Thing& thing) {
    const std::string key = fmt::format("ruler.{}", thing.id);
    QuestionSet set{.operationName = thing.id,
                    .clipName = key,
                    .clip = Speech(key),
                    .defaultScaleAnswer = thing.units,
                    .maxScaleAnswer = thing.longest,
                    .flipX = thing.flipX,
                    .flipY = thing.flipY,
                    .randomRotation = thing.turns};
    set.objectTemplate = [thing](Object& parent) -> Object& {
        Object& copy = parent.AddChild(
            thing.id, {.size = {static_cast<float>(thing.units) * UNIT, thing.height * UNIT}});
        Kit::Image(copy, Picture(fmt::format("ruler/{}", thing.id)), FILL);
        return copy;
    };
    return set;
}

DraggableRotatableObject& AddRuler(Object& parent) {
    Object& borders = parent.AddChild("borders", {.at = BORDERS.Center(), .size = BORDERS.Size()});
    borders.tag = "Boundaries";
    auto& bordersCollider = borders.Add<Collider>();

    Object& holder = parent.AddChild("ruler", {.at = RULER_AT, .size = RULER_SIZE, .order = 1});
    holder.Add<Collider>();
    // Nested objects keep the movements apart: dragging sets the holder's position and rotation,
    // the shake animates the body, and a press swells the look. On one object they would overwrite
    // each other's values.
    Object& body = holder.AddChild("body", FILL);
    Object& look = body.AddChild("look", FILL);
    Kit::Image(look, Picture("ruler/ruler"), FILL);
    auto& shake = body.Add<Animator>();
    shake.AddState("shake", 2 * SHAKE_SWING)
        .Animate(Prop::Rotation(body), {0, SHAKE_TURN, -SHAKE_TURN, SHAKE_TURN / 2, 0})
        .Animate(Prop::Emphasis(body), {1, 1.04f, 1, 1.04f, 1})
        .Loop();
    auto& ruler = holder.Add<DraggableRotatableObject>();
    ruler.borders = bordersCollider;
    ruler.inSight = IN_SIGHT;
    ruler.animator = shake;
    ruler.look = look;
    ruler.liftSound = Sound("ui/drag");
    ruler.audioSource = holder.Add<AudioSource>();
    return ruler;
}

void AddAnswers(RulerManager& game, Object& parent) {
    Object& side = parent.AddChild("answers", {.at = {ANSWERS_X, 0}});
    Object& column = Kit::Grid(side, "numbers", {}, {.columns = 1, .gap = {0, ANSWER_GAP}});
    for (int i = 0; i < RulerManager::ANSWER_COUNT; ++i) {
        Button& button = Kit::Card(column, fmt::format("answer {}", i), {.size = ANSWER_SIZE});
        // Empty until RulerManager::Init finds this text below the button and writes the round's
        // number.
        Kit::Label(button.object(), "", FILL,
                   {.size = NUMBER_SIZE, .color = Palette::NUMBERS, .wrap = false, .centersInk = true});
        Kit::AnswerFeedback(button.object());
        // `i` is copied because the loop variable is gone by the time a tap arrives.
        button.onClick.Add(&game, [&game, i] { game.OnAnswerSelect(i); });
        game.answerButtons[i] = button;
    }
    // EndGame hides this column's parent. That is `side`; without that layer it would be the whole
    // game container.
    game.answersHolder = column;
}

Animator& AddObjectHolder(RulerManager& game, Object& parent) {
    Object& stage = parent.AddChild("thing", {.at = OBJECT_AT});
    // The stage takes the pop-in animation and the holder the thing, so clearing the holder's
    // children each round leaves the animator in place.
    Object& holder = stage.AddChild("holder", {});
    auto& appear = stage.Add<Animator>();
    appear.AddState("shown");
    appear.AddState("appear", APPEAR_TIME)
        .Animate(Prop::Scale(stage), {0.2f, 1.08f, 1}, Ease::Out)
        .Animate(Prop::Alpha(stage), {0, 1, 1})
        .Then("shown");
    stage.SetActive(false);
    game.objectHolder = holder;
    return appear;
}

}  // namespace

void BuildRulerScene(Scene& scene) {
    auto& game = AddGame<RulerManager>(scene, Picture("ruler/backdrop"));
    // RulerManager replaces this with 3 in India's edition and with the number of sets in
    // developer mode.
    game.SESSION_COUNT = ROUNDS;
    game.gameStartClip = Speech("ruler.intro");
    game.callToAction = Speech("ruler.calltoact");
    for (const Thing& thing : THINGS) game.questionSets.push_back(SetOf(thing));
    // Demo set i must be the same thing as question set i, because Init takes the operation name
    // from the latter by the same index.
    for (std::size_t i = 0; i < std::size(DEMO_LENGTHS); ++i) {
        QuestionSet demo = SetOf(THINGS[i]);
        demo.correctAnswer = DEMO_LENGTHS[i];
        game.demoQuestionSets.push_back(std::move(demo));
    }

    game.objectHolderAnimator = AddObjectHolder(game, *game.gameContainer);
    game.ruler = AddRuler(*game.gameContainer);
    AddAnswers(game, *game.gameContainer);
}
