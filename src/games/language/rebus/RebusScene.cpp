/*
 * Builds the rebus scene in code. BuildRebusScene gives a RebusManager its clips, word lists and
 * pictures for each letter, then the templates with which single slots and spaces can be built
 * under one row. That row lays out its children and shrinks itself when they grow too wide.
 * Touches on a slot go to that slot's RebusElementInteraction, while the keyboard's keys go to the
 * game. Words and picture letters pass through the same upper-casing, so a letter of a word can be
 * matched with its pictures.
 */
#include "games/language/rebus/RebusScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "framework/feedback/FeedbackScene.h"
#include "framework/kit/Keyboard.h"
#include "games/language/rebus/RebusElementInteraction.h"
#include "localization/I18n.h"
#include "platform/Json.h"
#include "platform/Unicode.h"

namespace {

// The picture takes the top 40 units of a slot and the field the bottom 28, which leaves 72 - 40 -
// 28 = 4 between them.
constexpr Vec2 SLOT_SIZE{40, 72};
constexpr Vec2 PICTURE_SIZE{40, 40};
constexpr Vec2 FIELD_SIZE{34, 28};
constexpr float SPACE_WIDTH = 14;
constexpr float SLOT_GAP = 3;
constexpr float ROW_Y = 24;  // The middle of the rebus, above the keyboard.
constexpr float KEYBOARD_HEIGHT = 76;
constexpr int KEYBOARD_COLUMNS = 13;  // Three rows even for the longest alphabets.

// Shrinks the rebus to the play field's width when a long word would overflow it.
class FitToWidth final : public Component {
public:
    float width = PLAY_FIELD.Size().x;

private:
    // Adds up the children's unscaled widths, so the scale set last time does not feed back into
    // the next measurement. Inactive children take no room.
    void LateUpdate() override {
        // Starts one gap short because each child adds a gap: three slots give -3 + 3 * 43 = 126,
        // which is three widths and two gaps. An empty row gives -3 and keeps scale 1.
        float total = -SLOT_GAP;
        for (const Object* child : object().Children()) {
            if (child->IsActive()) total += child->size.x + SLOT_GAP;
        }
        // A row twice as wide as the field gets scale 0.5. The 1 matters too: it restores full
        // size when a short word follows a long one.
        object().SetScale(total > width ? width / total : 1);
    }
};

// Positions are relative to the slot's middle: the picture's centre lies at (72 - 40) / 2 = 16
// above it and the field's at (72 - 28) / 2 = 22 below it.
RebusElementInteraction& AddSlot(Object& row, int index) {
    Object& slot = row.AddChild(fmt::format("rebus {}", index), {.size = SLOT_SIZE});
    auto& element = slot.Add<RebusElementInteraction>();

    Button& picture = Kit::Card(slot, fmt::format("picture {}", index),
                                {.at = {0, (SLOT_SIZE.y - PICTURE_SIZE.y) / 2}, .size = PICTURE_SIZE});
    element.imageComponent = Kit::Image(picture.object(), {}, {.size = PICTURE_SIZE * 0.82f});
    // A second touch on the chosen slot's picture shows another one for the same letter.
    auto wasSelected = std::make_shared<bool>(false);
    // The selection is noted before SelectElement changes it. At the click the slot is already
    // chosen, so testing isSelected there would change the picture on the first touch as well. The
    // flag is shared because both handlers outlive this function.
    picture.onDown.Add(&element, [&element, wasSelected] {
        *wasSelected = element.isSelected;
        element.SelectElement();
    });
    picture.onClick.Add(&element, [&element, wasSelected] {
        if (*wasSelected) element.ChangePicture();
    });

    Button& field = Kit::Card(slot, fmt::format("slot {}", index),
                              {.at = {0, -(SLOT_SIZE.y - FIELD_SIZE.y) / 2}, .size = FIELD_SIZE});
    field.pressSound = {};
    field.onDown.Add(&element, [&element] { element.SelectElement(); });
    element.textComponent = Kit::Label(field.object(), "", {.size = FIELD_SIZE - Vec2{4, 4}},
                                       {.size = 21, .wrap = false, .minScale = 0.5f, .centersInk = true});
    return element;
}

// An empty object is enough: its width of 14 counts in the layout and in FitToWidth like that of a
// slot.
void AddSpace(Object& row) {
    row.AddChild("space", {.size = {SPACE_WIDTH, SLOT_SIZE.y}});
}

// For each letter that a name begins with, the pictures of those names; but not of the things that a
// young child names otherwise, in any language or in this one.
std::vector<RebusManager::PicturesLetterCouple> Couples(const std::string& language) {
    // The "all" list must be present, whereas a language without a list of its own simply leaves
    // out nothing more.
    const Json unclear = Json::parse(Assets::ReadText("data/rebus/unclear.json"));
    std::set<std::string> leftOut(unclear.at("all").begin(), unclear.at("all").end());
    if (unclear.contains(language)) leftOut.insert(unclear.at(language).begin(), unclear.at(language).end());
    std::vector<RebusManager::PicturesLetterCouple> couples;
    for (const Word& thing : WordTable::All()) {
        // Decoded to whole characters, since the first byte of a UTF-8 name may be only part of a
        // letter. Empty names are skipped before front() is called on them.
        const std::u32string name = Unicode::Decode(thing.Name());
        if (name.empty() || leftOut.contains(thing.id)) continue;
        const std::string letter = Unicode::ToUpper(Unicode::Encode(name.front()));
        auto couple = std::ranges::find(couples, letter, &RebusManager::PicturesLetterCouple::letter);
        // The insertion returns an iterator to the new couple, so the push below works whether the
        // letter was found or has just been added, even if the vector has moved.
        if (couple == couples.end()) couple = couples.insert(couples.end(), {letter, {}});
        couple->pictures.push_back(thing.picture);
    }
    return couples;
}

// One id leads to both halves of a set: "cat" would give the upper-cased text of "word.cat" and
// the clip "rebus.cat". The order of the list is kept.
std::vector<RebusManager::RebusWordSet> WordSets(const Json& ids) {
    std::vector<RebusManager::RebusWordSet> sets;
    for (const std::string id : ids) {
        sets.push_back({Unicode::ToUpper(I18n::GetContentText("word." + id)), Speech("rebus." + id)});
    }
    return sets;
}

}  // namespace

void BuildRebusScene(Scene& scene) {
    auto& game = AddGame<RebusManager>(scene, Picture("rebus/backdrop"));
    game.isAutoStartDisabled = true;
    game.hideEndSessionStars = true;  // The game shows them itself, with its cheer.
    game.SESSION_START_DELAY = 2.5f;
    game.gameStartClip = Speech("rebus.intro");
    game.jeeKuvoSound = Speech("rebus.yay");
    game.buttonClickSound = Sound("ui/tick");
    // The backdrop is found by its layer; if several children lay there, the last would be taken.
    for (Object* child : scene.root.Children()) {
        if (child->layer == Layer::Backdrop) game.backGround = child->Find<Sprite>();
    }
    game.winterBg = Picture("rebus/winter");
    game.winterBgMusic = Sound("rebus/winter");
    game.winterCorrectSound = Sound("rebus/winter-correct");
    StarsCelebration& snow = AddStars(scene.root, {.at = {PLAY_FIELD.Center().x, ROW_Y}});
    // The winter celebration is the usual star burst with only its picture exchanged.
    snow.stars->style.picture = Picture("emoji/snowflake");
    game.winterStarsParticleSystem = snow;
    game.starParticleSystem->object().position = {PLAY_FIELD.Center().x, ROW_Y};

    // The current language must have an entry in words.json with both a "words" and a "winter"
    // list. Both are loaded here, and rebusWordsSets stays empty for the game to fill.
    const std::string language = GameHost::Current()->appSettings->currentLanguageSettings->code;
    const Json lists = Json::parse(Assets::ReadText("data/rebus/words.json")).at(language);
    game.defaultRebusWordsSets = WordSets(lists.at("words"));
    game.christmasRebusWordsSets = WordSets(lists.at("winter"));
    game.pictureLetterCouples = Couples(language);

    Object& field = *game.gameContainer;
    // The row's own width can stay 0, because FitToWidth goes by the children's widths.
    Object& row = field.AddChild("rebus", {.at = {PLAY_FIELD.Center().x, ROW_Y}, .size = {0, SLOT_SIZE.y}});
    row.Add<Layout>(LayoutStyle{.columns = LayoutStyle::ROW, .gap = {SLOT_GAP, 0}});
    row.Add<FitToWidth>();
    game.rebusContainer = row;
    // First, middle and last slots look the same here, so one function serves all three templates.
    game.rebusFirstElementTemplate = game.rebusElementTemplate = game.rebusLastElementTemplate = AddSlot;
    game.spaceTemplate = AddSpace;

    const auto& letters = GameHost::Current()->appSettings->currentLanguageSettings->alphabet.letters;
    // Centred half its height above the bottom of the play field, so its lower edge meets the
    // field's.
    Keyboard& keyboard = Kit::OnScreenKeyboard(
        field,
        {.at = {PLAY_FIELD.Center().x, PLAY_FIELD.min.y + KEYBOARD_HEIGHT / 2},
         .size = {PLAY_FIELD.Size().x, KEYBOARD_HEIGHT}},
        letters, {.hasBackSpace = true, .hasEnter = true, .maxColumns = KEYBOARD_COLUMNS});
    // The game plays its own click for a letter.
    for (const std::string& letter : letters) keyboard.LetterKey(letter)->pressSound = {};
    keyboard.onLetter.Add(&game, &RebusManager::OnLetterClick);
    keyboard.onBackSpace.Add(&game, &RebusManager::BackSpace);
    keyboard.onEnter.Add(&game, &RebusManager::Enter);
    game.keyboard = keyboard;
    // Relies on hasEnter being requested above.
    game.enterButton = keyboard.enterKey->object();
}
