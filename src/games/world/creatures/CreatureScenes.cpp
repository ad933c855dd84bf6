/*
 * Builds the scenes for meeting creatures and for finding the one asked for. Both start with
 * AddCreatureGame, which fills animalSets in list order, and then stack the same pieces: a hidden
 * container, a pressable holder for each place, and an animated body with the picture inside.
 * Clicks reach the manager as place numbers within a container, not as indices into animalSets.
 * The listening scene fixes its pictures here, while the finding scene leaves its four places
 * without one.
 */
#include "games/world/creatures/CreatureScenes.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "framework/ui/ClickableButtonAnimator.h"
#include "framework/ui/ClickableButtonSound.h"
#include "games/world/creatures/AnimalManager.h"
#include "games/world/creatures/FirstTapHint.h"

namespace {

// Look-alikes share a group of three, so that they are never offered together.
const std::vector<std::string> ANIMALS = {"cow",  "pig",      "sheep",  "horse", "dog", "rooster",
                                          "lion", "elephant", "monkey", "frog",  "owl", "bear"};
// The order decides who is met when: the listening scene takes the first six, butterfly to worm,
// and then the last six, bee to grasshopper. Each list needs at least twelve names for that, or
// the at() in AddSixToMeet throws.
const std::vector<std::string> BUGS = {"butterfly", "ladybird", "beetle", "caterpillar",
                                       "snail",     "worm",     "bee",    "fly",
                                       "mosquito",  "ant",      "spider", "grasshopper"};

constexpr float LONGEST_CALL = 4;  // Seconds; the child's next tap has to wait for it.
constexpr int FIND_PLACES = 4;
constexpr Vec2 LISTEN_PLACE{86, 76};
constexpr Vec2 FIND_CARD{104, 73};
constexpr float PICTURE_SIDE = 64;
constexpr float HAND_SIDE = 50;
constexpr float UNMET_ALPHA = 0.6f;
constexpr float SINK_DEPTH = 230;

AnimalManager& AddCreatureGame(Scene& scene, Creatures creatures) {
    const bool isBugs = creatures == Creatures::Bugs;
    auto& game = AddGame<AnimalManager>(scene, Picture(isBugs ? "creatures/garden" : "creatures/farm"));
    game.isInsectGame = isBugs;
    game.callToAction = Speech("creatures.calltoact");
    const std::vector<Word> words = WordTable::InGroups({"farm", "wild", "bugs"});
    for (const std::string& id : isBugs ? BUGS : ANIMALS) {
        // For an id that the table lacks, find gives the end, the index equals the size and at()
        // throws, so a misspelt name shows as soon as the scene is built.
        const Word& word = words.at(std::ranges::find(words, id, &Word::id) - words.begin());
        // A call of exactly 4 seconds is kept; a longer one gives way to an empty clip.
        const AudioClip call = word.sound.Length() <= LONGEST_CALL ? word.sound : AudioClip();
        game.animalSets.push_back({id, word.picture, Speech("where." + id), word.Spoken(), call});
    }
    return game;
}

// Hidden at first. It swells into view when shown, and sinks out of it.
Object& AddContainer(Object& parent, int columns) {
    Object& container = Kit::Grid(parent, "creatures", {.at = PLAY_FIELD.Center(), .active = false},
                                  {.columns = columns, .gap = {8, 7}});
    const float restY = container.position.y;
    auto& animator = container.Add<Animator>();
    // The height track runs from restY to restY: it moves nothing by itself, but puts a container
    // that has sunk by SINK_DEPTH back in its place as it swells.
    animator.AddState("arrive", 0.4f)
        .Animate(Prop::Scale(container), {0, 1}, Ease::Back)
        .Animate(Prop::Y(container), {restY, restY});
    animator.AddState("obj_despawn_down", 0.6f).To(Prop::Y(container), restY - SINK_DEPTH, Ease::In);
    return container;
}

// It answers every press, also one that the game is not ready for.
Button& AddHolder(Object& container, std::string name, Vec2 size) {
    Object& holder = container.AddChild(std::move(name), {.size = size});
    auto& animator = holder.Add<Animator>();
    animator.AddState("up", 0.2f).To(Prop::Scale(holder), 1, Ease::Back).OnBool("isDown", true, "down");
    animator.AddState("down", 0.06f).To(Prop::Scale(holder), 0.92f).OnBool("isDown", false, "up");
    auto& look = holder.Add<ClickableButtonAnimator>();
    auto& button = holder.Add<Button>();
    button.pressedScale = 1;
    button.onDown.Add(&look, &ClickableButtonAnimator::OnBtnDown);
    button.onDown.Add(&holder.Add<ClickableButtonSound>(), &ClickableButtonSound::PlayButtonClick);
    button.onUp.Add(&look, &ClickableButtonAnimator::OnBtnUp);
    return button;
}

// The body is a child of the holder, so its hop, turn and swell work on other properties than the
// holder's press, and the two can overlap. The returned sprite's object carries the picture's grey
// and alpha.
Sprite& AddCreature(Object& holder, Picture picture) {
    Object& body = holder.AddChild("body");
    const Property turn = Prop::Rotation(body), scale = Prop::Scale(body), height = Prop::Y(body);
    auto& animator = body.Add<Animator>();
    animator.AddState("still").To(turn, 0).To(scale, 1).To(height, 0);
    animator.AddState("animal_animation", 1)
        .Animate(height, {0, 12, 0, 7, 0})
        .Animate(scale, {1, 1.2f, 1})
        .Animate(turn, {0, -6, 5, 0});
    animator.AddState("flower_clicked", 0.9f)
        .Animate(turn, {0, 12, -12, 9, -6, 0})
        .Animate(scale, {1, 1.2f, 1});
    return Kit::Image(body, std::move(picture), {.size = Vec2{PICTURE_SIDE}});
}

// Each creature is grey and pale until it has been tapped.
Object& AddSixToMeet(AnimalManager& game, int firstSet) {
    Object& container = AddContainer(*game.gameContainer, 3);
    for (int place = 0; place < AnimalManager::ANIMALS_IN_CONTAINER; ++place) {
        const AnimalSet& set = game.animalSets.at(firstSet + place);
        Button& holder = AddHolder(container, set.animalName, LISTEN_PLACE);
        holder.object().Add<Shape>(Palette::CREAM, 22, Kit::LIP);
        // The place counts from 0 in each container: the first creature of the second six is set 6
        // but also reports 0, so the manager has to know which container is showing. The lambda
        // copies place, as the loop variable is gone when the click comes.
        holder.onClick.Add(&game, [&game, place] { game.OnAnimalClick(place); });
        Object& picture = AddCreature(holder.object(), set.animalSprite).object();
        // FirstTapHint takes a picture that is no longer grey as the sign that its creature has
        // been tapped.
        picture.grey = true;
        picture.alpha = UNMET_ALPHA;
    }
    return container;
}

// A hand that taps at the first creature until the child taps one.
void AddFirstTapHint(AnimalManager& game, Object& container) {
    // Holders are the container's only children, so child numbers equal places. The hint hangs
    // below the first holder rather than in the grid, where it would be one more child among the
    // creatures.
    Object& first = container.Child(0);
    auto& hint = first.AddChild("hint", {.layer = Layer::Foreground}).Add<FirstTapHint>();
    hint.game = game;
    for (int place = 0; place < AnimalManager::ANIMALS_IN_CONTAINER; ++place)
        hint.creatures.emplace_back(container.Child(place));
    hint.hand = Kit::Image(hint.object(), Picture("emoji/backhand-index-pointing-up"),
                           {.at = {LISTEN_PLACE.x * 0.1f, -LISTEN_PLACE.y * 0.12f},
                            .size = Vec2{HAND_SIDE},
                            .pivot = {-0.2f, 0.9f}})
                    .object();
}

}  // namespace

void BuildListenScene(Scene& scene, Creatures creatures) {
    AnimalManager& game = AddCreatureGame(scene, creatures);
    game.SESSION_COUNT = 2 * AnimalManager::ANIMALS_IN_CONTAINER;
    game.isProgressBarDisabled = true;
    game.gameStartClip = Speech(game.isInsectGame ? "bugs.intro" : "animals.intro");
    game.sessionStartClip = Speech("creatures.tap");
    game.animalContainer = AddSixToMeet(game, 0);
    game.animalContainer2 = AddSixToMeet(game, AnimalManager::ANIMALS_IN_CONTAINER);
    game.animalContainer->SetActive(true);
    AddFirstTapHint(game, *game.animalContainer);
}

void BuildFindScene(Scene& scene, Creatures creatures) {
    AnimalManager& game = AddCreatureGame(scene, creatures);
    game.difficulty = 1;
    game.SESSION_COUNT = 6;
    game.SESSION_START_DELAY = 1.8f;
    game.disableDimmer = true;
    game.gameStartClip = Speech("creatures.find.intro");
    game.animalContainer = AddContainer(*game.gameContainer, 2);
    for (int place = 0; place < FIND_PLACES; ++place) {
        Button& holder = AddHolder(*game.animalContainer, "holder", FIND_CARD);
        holder.object().Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS, Kit::LIP);
        holder.onClick.Add(&game, [&game, place] { game.ChooseAnimal(place); });
        // No picture yet: which creature stands at a place isn't settled while the scene is built.
        AddCreature(holder.object(), {});
    }
}
