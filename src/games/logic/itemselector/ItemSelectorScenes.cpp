#include "games/logic/itemselector/ItemSelectorScenes.h"

#include "framework/GameScene.h"
#include "framework/feedback/ItemContainer.h"
#include "games/logic/itemselector/ItemSelectorManager.h"

namespace {

// The name also picks the icon of a shape's button, so a new shape needs a picture under that name
// as well as its clips.
struct Category {
    std::string name;  // Of its button, and the stem of its clips' keys.
    Color color;
    std::vector<std::string> things;  // Ids in the word table, or of the game's own things.
};

struct Explorer {
    int colorsOrShapes;
    std::string intro;
    std::string backdrop;
    std::vector<Category> categories;
    // Things of the word table shown by a picture of the game's own, where the table's does not show what
    // the box is about.
    std::map<std::string, std::string> ownPictures = {};
};

constexpr Color YELLOW = Color::Hex(0xFFC928);
constexpr Color RED = Color::Hex(0xF0443A);
constexpr Color GREEN = Color::Hex(0x43B94F);
constexpr Color BLUE = Color::Hex(0x3D8BFF);

const Explorer COLOURS{0,
                       "itemselector.colours.intro",
                       "itemselector/backdrop",
                       {{"yellow", YELLOW, {"lemon", "sun", "cheese"}},
                        {"red", RED, {"apple", "strawberry", "ladybird"}},
                        {"green", GREEN, {"frog", "pear", "crocodile"}},
                        {"blue", BLUE, {"trousers", "dolphin", "water"}}}};
const Explorer SHAPES{1,
                      "itemselector.shapes.intro",
                      "itemselector/backdrop",
                      {{"square", BLUE, {"dice", "window", "gift"}},
                       {"circle", RED, {"ball", "cookie", "clock"}},
                       {"triangle", GREEN, {"cheese", "pizza", "tent"}},
                       {"rectangle", YELLOW, {"door", "chocolate", "bus"}}},
                      // The table's cheese is a block seen from above, with no triangle to find in it.
                      {{"cheese", "itemselector/cheese"}}};
const Explorer INDIA{0,
                     "itemselector.colours.intro",
                     "itemselector/backdrop",
                     {{"yellow", YELLOW, {"mango", "sunflower", "banana"}},
                      {"red", RED, {"chilli", "tomato", "hibiscus"}},
                      {"green", GREEN, {"parrot", "peas", "cucumber"}},
                      {"blue", BLUE, {"peacock", "fish", "butterfly"}}}};

// The game's own things, beside those of the word table: their pictures. Their names are spoken by the
// key "itemselector." and the id.
const std::map<std::string, std::string> OWN_THINGS = {
    {"window", "emoji/window"},       {"pizza", "emoji/pizza"},       {"tent", "emoji/tent"},
    {"sunflower", "emoji/sunflower"}, {"chilli", "emoji/hot-pepper"}, {"hibiscus", "emoji/hibiscus"},
};

using namespace ExplorerParts;

constexpr float ICON_SHARE = 0.62f;

struct Thing {
    std::string id;
    Picture picture;
    std::string clipName;
};

// The word table comes first: a picture of the game's own replaces only the table's picture, not
// its spoken name. So "cheese" among the shapes shows "itemselector/cheese" but still says
// "word.cheese". An id found neither in the table nor in OWN_THINGS makes at() throw while the
// scene is being built.
Thing ThingOf(const std::map<std::string, Word>& words, const Explorer& explorer, const std::string& id) {
    if (const auto word = words.find(id); word != words.end()) {
        const auto own = explorer.ownPictures.find(id);
        return {id, own == explorer.ownPictures.end() ? word->second.picture : Picture(own->second),
                "word." + id};
    }
    return {id, Picture(OWN_THINGS.at(id)), "itemselector." + id};
}

// A box's things, each with two clips: its name, and then its category's.
Object& AddBox(ItemSelectorManager& game, const Category& category, const std::vector<Thing>& things) {
    Object& box = game.gameContainer->AddChild("box " + category.name, {.at = BOX_AT});
    AddSlidingContainer(box);
    auto& clips = box.Add<ItemContainer>();
    // The place in this loop is the thing's number everywhere: the child of the box, the argument
    // of OnItemClick and the position of its clips. The manager also takes the box's child count
    // as its number of things, so any other child added to the box would upset both.
    for (int i = 0; i < std::ssize(things); ++i) {
        const Thing& thing = things[i];
        Object& card = AddThing(box, thing.id, CARD_SIZE, thing.picture).object();
        card.position = PlaceInBox(i);
        Animator& body = BodyOf(card);
        Button& button = card.Get<Button>();
        // The reference captured is to the animator itself, not to a local variable, so it still
        // holds after this function returns, for as long as the animator lives.
        button.onDown.Add(&game, [&body] { ItemSelectorManager::OnButtonDown(body); });
        button.onUp.Add(&game, [&body] { ItemSelectorManager::OnButtonUp(body); });
        button.onClick.Add(&game, [&game, i] { game.OnItemClick(i); });
        // Both clips are pushed for each thing, which keeps the runs equal: thing i has its name
        // at 2i and its category at 2i + 1. OnAssetsLoaded relies on this to replace only the
        // names.
        clips.itemSortedClips.push_back(Speech(thing.clipName));
        clips.itemSortedClips.push_back(Speech("itemselector." + category.name));
    }
    return box;
}

Animator& AddButton(ItemSelectorManager& game, const Explorer& explorer, const Category& category,
                    int number) {
    Object& button =
        game.gameContainer->AddChild(category.name, {.at = ButtonPlace(number), .size = Vec2{BUTTON_SIZE}});
    Animator& motion = AddRaisingMotion(button);
    const bool isColour = explorer.colorsOrShapes == 0;
    // A colour's button is a disc of that colour under a white drop; a shape's is a white disc
    // under the shape, tinted with the category's colour.
    button.AddChild("disc", FILL)
        .Add<Shape>(isColour ? category.color : Palette::WHITE, Shape::ROUND, Kit::LIP + 1);
    const Picture icon(isColour ? "itemselector/drop" : "itemselector/" + category.name);
    Sprite& shown =
        Kit::Image(button, icon, {.stretch = Vec2{ICON_SHARE}}, isColour ? Colors::WHITE : category.color);
    // A shape's icon keeps this look until its button is tapped, when OnCategoryButtonClick
    // applies the default one.
    if (!isColour) UNMET.ApplyTo(shown.object());

    auto& press = button.Add<Button>();
    press.pressedScale = 1;  // It sinks through its animator instead.
    press.padding = Kit::EDGE_MARGIN;
    press.onDown.Add(&game, [&motion] { ItemSelectorManager::OnButtonDown(motion); });
    press.onUp.Add(&game, [&motion] { ItemSelectorManager::OnButtonUp(motion); });
    press.onClick.Add(&game, [&game, number] { game.OnCategoryButtonClick(number); });
    return motion;
}

void BuildExplorer(Scene& scene, const Explorer& explorer) {
    auto& game = AddGame<ItemSelectorManager>(scene, Picture(explorer.backdrop));
    game.colorsOrShapes = explorer.colorsOrShapes;
    game.isProgressBarDisabled = true;
    game.disableSoundReplayBtn = true;
    // The key is kept beside the clip because OnAssetsLoaded looks the clip up again by that key
    // among the loaded assets.
    game.introClipName = explorer.intro;
    game.gameStartClip = Speech(game.introClipName);
    game.callToActionClipName = "itemselector.calltoact";
    game.callToAction = Speech(game.callToActionClipName);

    const std::map<std::string, Word> words = WordsById();
    int number = 0;
    for (const Category& category : explorer.categories) {
        std::vector<Thing> things;
        for (const std::string& id : category.things) things.push_back(ThingOf(words, explorer, id));
        game.itemContainers.emplace_back(AddBox(game, category, things));
        game.categoryButtons.emplace_back(AddButton(game, explorer, category, number));
        game.categorySounds.push_back(Speech("itemselector." + category.name));
        game.coloredShapes.push_back(game.categorySounds.back());
        game.doYouSeeAnythingElseSounds.push_back(Speech("itemselector." + category.name + ".more"));
        ItemSelectorManager::ShapeSet set{
            .categoryClipName = "itemselector." + category.name,
            .doYouSeeAnythingElseClipName = "itemselector." + category.name + ".more"};
        for (const Thing& thing : things) set.itemClipsNames.push_back(thing.clipName);
        game.shapeSets.push_back(std::move(set));
        // Overwritten on each pass, so the last one counts: 4 categories of 3 things give 12, and
        // the manager cheers at 6. It is the true total only while all categories have equally
        // many things; with uneven ones the round could end early or never.
        game.SESSION_COUNT = (number + 1) * static_cast<int>(things.size());
        ++number;
    }

    // The stand-in: a last button and box, hidden, that are current until the child picks a category.
    const Category& first = explorer.categories.front();
    std::vector<Thing> standIns;
    for (const std::string& id : first.things) standIns.push_back(ThingOf(words, explorer, id));
    Object& standInBox = AddBox(game, first, standIns);
    standInBox.name = "stand-in box";
    standInBox.SetActive(false);
    game.itemContainers.emplace_back(standInBox);
    Animator& standInButton = AddButton(game, explorer, first, number);
    standInButton.object().name = "stand-in";
    standInButton.object().SetActive(false);
    game.categoryButtons.emplace_back(standInButton);
    game.categorySounds.push_back(game.categorySounds.front());
    game.coloredShapes.push_back(game.coloredShapes.front());
    game.doYouSeeAnythingElseSounds.push_back(game.doYouSeeAnythingElseSounds.front());

    // The manager's current thing while none is chosen. It needs a child 0 with a sprite and an
    // animator of its own, since SetCurrentItemDummy fetches both without checking.
    Object& dummy = game.gameContainer->AddChild("stand-by thing", {.size = CARD_SIZE, .active = false});
    Kit::Image(dummy, {}, FILL);
    dummy.Add<Animator>().AddState("idle");
    game.dummy = dummy;
}

}  // namespace

void BuildColoursExplorerScene(Scene& scene) {
    BuildExplorer(scene, COLOURS);
}

void BuildShapesExplorerScene(Scene& scene) {
    BuildExplorer(scene, SHAPES);
}

// Built as a colour explorer, with colour buttons and the colours' intro; the manager tells it
// apart by the scene's name alone.
void BuildIndiaExplorerScene(Scene& scene) {
    BuildExplorer(scene, INDIA);
}
