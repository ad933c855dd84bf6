/*
 * Builds the whole game screen: for each entry of the colour table it adds one box of things,
 * parked out of sight, and one round button in the row below. A box gets only templates and empty
 * places here; RandomItemInitializer fills the places on its first frame by calling back into
 * MakeThing. The same index ties a colour's box, its button and its categoryNumber together, so
 * boxes and buttons must be added in step. Presses reach the game through the ItemClickDelegator
 * on a thing and the CategoryCircleClick on a button.
 */
#include "games/logic/colourselector/ColourSelectorScene.h"

#include <map>

#include "framework/GameScene.h"
#include "games/logic/colourselector/ColorSelectorGameManager.h"
#include "games/logic/colourselector/ItemClickDelegator.h"
#include "games/logic/colourselector/RandomItemInitializer.h"

namespace {

// Each box shows three of its colour's things, so a second visit may bring others.
struct ColourSet {
    std::string name;
    Color color;
    std::vector<std::string> things;  // Ids in the word table.
};

// The word table's own pictures of these are of another colour than their box.
const std::map<std::string, std::string> OWN_PICTURES = {{"umbrella", "colourselector/umbrella"}};

// The order here is the order of the buttons from left to right, and ButtonPlace centres the row
// for exactly four. Each set needs at least PLACES things, or places stay empty. Purple and pink
// have just three, so only the order of their things varies.
const std::vector<ColourSet> COLOURS = {
    {"orange", Color::Hex(0xFF9424), {"carrot", "orange", "fox", "tiger", "pumpkin"}},
    {"purple", Color::Hex(0x9257E0), {"grapes", "aubergine", "umbrella"}},
    {"pink", Color::Hex(0xFF78B4), {"pig", "flamingo", "flower"}},
    {"brown", Color::Hex(0xA8693D), {"bear", "chocolate", "potato", "bread", "hedgehog"}},
};
const std::vector<std::string> CALLS_TO_ACTION = {"colourselector.calltoact.1", "colourselector.calltoact.2"};

using namespace ExplorerParts;

// PlaceInBox centres three places around index 1, so another number here would leave the row off
// centre.
constexpr int PLACES = 3;
constexpr float FACE_SHARE = 0.62f;

// AddThing has to come first: the delegator looks for its animator on the card's child 0, which
// AddThing builds. The handlers hold the delegator by reference, which works because it sits on
// the same object as the button that calls it.
void MakeThing(ColorSelectorGameManager& game, Object& place, const ItemTemplate& item) {
    Button& card = AddThing(place, item.name, CARD_SIZE, item.picture);
    auto& thing = card.object().Add<ItemClickDelegator>();
    thing.objectClipName = item.objectClipName;
    thing.objectClip = item.objectClip;
    card.onDown.Add(&game, [&thing] { thing.OnPointerDown(); });
    card.onUp.Add(&game, [&thing] { thing.OnPointerUp(); });
}

Object& AddBox(ColorSelectorGameManager& game, const ColourSet& colour,
               const std::map<std::string, Word>& words) {
    Object& box = game.gameContainer->AddChild("box " + colour.name, {.at = BOX_AT});
    AddSlidingContainer(box);
    auto& filler = box.Add<RandomItemInitializer>();
    for (int i = 0; i < PLACES; ++i) {
        filler.itemsPositions.emplace_back(box.AddChild(fmt::format("place {}", i), {.at = PlaceInBox(i)}));
    }
    for (const std::string& id : colour.things) {
        // An id that the word table lacks throws std::out_of_range here, while the scene is being
        // built.
        const Word& word = words.at(id);
        const auto own = OWN_PICTURES.find(id);
        // Only the picture is replaced: "umbrella" shows "colourselector/umbrella" but keeps the
        // clip name "word.umbrella" and the spoken word of the table.
        const Picture picture = own == OWN_PICTURES.end() ? word.picture : Picture(own->second);
        filler.itemsTemplates.push_back({id, picture, "word." + id, word.Spoken()});
    }
    filler.create = [&game](Object& place, const ItemTemplate& item) { MakeThing(game, place, item); };
    return box;
}

CategoryCircleClick& AddCircle(ColorSelectorGameManager& game, const ColourSet& colour, int number) {
    Object& circle =
        game.gameContainer->AddChild(colour.name, {.at = ButtonPlace(number), .size = Vec2{BUTTON_SIZE}});
    // The motion takes the circle's present height as its rest height, so the circle must already
    // stand at its ButtonPlace.
    AddRaisingMotion(circle);
    auto& category = circle.Add<CategoryCircleClick>();
    category.categoryNumber = number;
    // For orange the two names are "colourselector.orange" and "colourselector.orange.more".
    category.categoryChoosingClipName = "colourselector." + colour.name;
    category.categoryChoosingClip = Speech(category.categoryChoosingClipName);
    category.doYouSeeClipName = "colourselector." + colour.name + ".more";
    category.doYouSeeClip = Speech(category.doYouSeeClipName);

    circle.AddChild("disc", FILL).Add<Shape>(colour.color, Shape::ROUND, Kit::LIP + 1);
    Object& shine = Kit::Image(circle, Picture("colourselector/shine"), FILL).object();
    Kit::Image(shine, Picture("colourselector/face"), {.stretch = Vec2{FACE_SHARE}});

    auto& button = circle.Add<Button>();
    button.pressedScale = 1;  // It sinks through its animator instead.
    button.padding = Kit::EDGE_MARGIN;
    button.onDown.Add(&game, [&category] { category.OnPointerDown(); });
    button.onUp.Add(&game, [&category] { category.OnPointerUp(); });
    return category;
}

}  // namespace

void BuildColourSelectorScene(Scene& scene) {
    auto& game = AddGame<ColorSelectorGameManager>(scene, Picture("colourselector/backdrop"));
    game.isProgressBarDisabled = true;
    game.disableSoundReplayBtn = true;
    game.introClipName = "colourselector.intro";
    game.gameStartClip = Speech(game.introClipName);
    game.callToActionClipsNames = CALLS_TO_ACTION;
    for (const std::string& name : CALLS_TO_ACTION) game.callToActionClips.push_back(Speech(name));

    // Built once and shared by the boxes, which copy what they need into their templates.
    const std::map<std::string, Word> words = WordsById();
    for (int number = 0; number < std::ssize(COLOURS); ++number) {
        game.itemContainers.emplace_back(AddBox(game, COLOURS[number], words));
        game.categoryButtons.emplace_back(AddCircle(game, COLOURS[number], number));
    }
}
