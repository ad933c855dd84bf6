/*
 * Builds the picture-story game: it fills the manager with the stories and makes the objects it
 * works on. A table gives each story an id, its pictures and its gap counts; Letter turns an entry
 * into texts, clips and pictures by keys made from the id, and Page cuts each localized sentence
 * at its gaps. The stories are loaded first, then the letter row and the page are built and wired
 * to that same manager. A page whose sentence or pictures do not fit its gap count throws while
 * the scene is being built, before play starts.
 */
#include "games/creative/stories/StoryTellingScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "games/creative/stories/StoryTellingCategorySelector.h"
#include "games/creative/stories/StoryTellingDrabbleItem.h"
#include "games/creative/stories/StoryTellingGameManager.h"
#include "games/creative/stories/StoryTellingPageManager.h"
#include "localization/I18n.h"
#include "localization/scripts/LanguageReplacer.h"

namespace {

using Manager = StoryTellingGameManager;

// A page's pictures; the first is the right one for the first gap, the second for the second gap.
struct PageSource {
    // At least one more than the gaps, so that a wrong picture is on offer, and at most
    // SLOT_COUNT; Page throws otherwise.
    std::vector<const char*> pictures;
    // 1 or 2: Page reads the text after the first gap without asking, and keeps a third part only
    // for 2.
    int gaps;
};

struct StorySource {
    // Goes into both text keys and picture names: "bear" leads to stories.bear.1 and to
    // stories/bear_happy.
    const char* id;
    std::array<PageSource, Manager::PAGE_COUNT> pages;
};

// The order here is the order of the letters in the manager's lists.
const StorySource STORIES[] = {
    {"bear",
     {{{{"emoji/honey-pot", "emoji/carrot", "emoji/hiking-boot"}, 1},
       {{"emoji/deciduous-tree", "emoji/honeybee", "emoji/fish", "emoji/kite"}, 2},
       {{"emoji/sunflower", "emoji/umbrella", "emoji/cheese-wedge"}, 1}}}},
    {"cat",
     {{{{"emoji/cloud-with-rain", "emoji/birthday-cake", "emoji/teddy-bear"}, 1},
       {{"emoji/scarf", "emoji/umbrella", "emoji/fish", "emoji/bed"}, 2},
       {{"emoji/rainbow", "emoji/carrot", "emoji/key"}, 1}}}},
    {"frog",
     {{{{"emoji/wrapped-gift", "emoji/mushroom", "emoji/hiking-boot"}, 1},
       {{"emoji/birthday-cake", "emoji/balloon", "emoji/crescent-moon", "emoji/scarf"}, 2},
       {{"emoji/guitar", "emoji/teddy-bear", "emoji/fallen-leaf"}, 1}}}},
    {"mouse",
     {{{{"emoji/crescent-moon", "emoji/carrot", "emoji/soccer-ball"}, 1},
       {{"emoji/cheese-wedge", "emoji/glass-of-milk", "emoji/umbrella", "emoji/kite"}, 2},
       {{"emoji/teddy-bear", "emoji/fish", "emoji/key"}, 1}}}},
};

// Matched from the left without overlap, so six underscores in a row count as two gaps with an
// empty part between them.
constexpr const char* GAP_MARK = "___";
// The markers' colliders and the pictures' gapGroup must both take this name, or a dropped picture
// finds no gap.
constexpr const char* GAP_GROUP = "story gap";

// The letter screen: four cards in a row.
constexpr Vec2 LETTER_CARD{64, 84};
constexpr float LETTER_GAP = 9;
constexpr Vec2 LETTERS_AT{26, -6};

// The page: the character on the left, the paper on the right, and the pictures below it.
constexpr Vec2 CHARACTER_AT{-82, -10};
constexpr Vec2 CHARACTER_SIZE{70, 100};
constexpr Vec2 PAPER_AT{62, 16};
constexpr Vec2 PAPER_SIZE{212, 110};
// Centred on the same point as the paper, this leaves a margin of 9 at each side and 7 above and
// below.
constexpr Vec2 TEXT_SIZE{194, 96};
constexpr float ROW_Y = -66;
constexpr float ROW_CENTRE_X = 46;
constexpr float SLOT_SIZE = 36;
// From centre to centre: slots of 36 stand 10 apart.
constexpr float SLOT_STEP = 46;
// Also the number of columns in the letter row, so changing it moves the letters too.
constexpr int SLOT_COUNT = 4;
constexpr Vec2 NEXT_AT{150, -66};
constexpr float NEXT_SIZE = 34;
// The size is also handed to the manager as storyFontSize.
const TextStyle STORY_STYLE{.size = 9.5f, .color = Palette::INK, .minScale = 0.6f, .lineSpacing = 2};

std::string Key(const StorySource& story, std::string_view part) {
    return fmt::format("stories.{}.{}", story.id, part);
}

// A page's line is its sentence with a gap written as ___ ; a page of two gaps goes on after its second.
Manager::StoryData Page(const StorySource& story, int index) {
    const PageSource& source = story.pages[index];
    // The table counts pages from 0 and the keys from 1: index 0 of the bear reads stories.bear.1.
    const std::string line = I18n::GetContentText(Key(story, std::to_string(index + 1)));
    std::vector<std::string> parts;
    // Each pass cuts off the text up to the next mark, and the pass that finds none takes the
    // rest. So n marks give n + 1 parts, empty ones included: "A ___ b ___ c" gives "A ", " b "
    // and " c".
    for (std::size_t from = 0;;) {
        const std::size_t gap = line.find(GAP_MARK, from);
        parts.push_back(line.substr(from, gap == std::string::npos ? std::string::npos : gap - from));
        if (gap == std::string::npos) break;
        from = gap + std::strlen(GAP_MARK);
    }
    // Strips spaces only. A blank part has no first character to keep and must answer early, since
    // substr from npos would throw.
    const auto trim = [](std::string text) {
        const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    // One gap takes 2 to 4 pictures, two gaps 3 or 4. The signed sizes compare with the int counts
    // without a conversion to unsigned.
    if (std::ssize(source.pictures) > SLOT_COUNT || std::ssize(source.pictures) < source.gaps + 1)
        throw std::logic_error(fmt::format("{} offers {} pictures", Key(story, std::to_string(index + 1)),
                                           source.pictures.size()));
    // The part count is tested first, so parts[2] is read only when there are three parts. This
    // catches a translation that lost or gained a gap.
    if (std::ssize(parts) != source.gaps + 1 || (source.gaps == 2 && trim(parts[2]).empty()))
        throw std::logic_error(fmt::format("{} needs {} gaps and text after the last: {}",
                                           Key(story, std::to_string(index + 1)), source.gaps, line));
    Manager::StoryData page;
    page.setId = index;
    page.textBeforeBlank = trim(parts[0]);
    page.textAfterBlank = trim(parts[1]);
    if (source.gaps == 2) page.textAfterBlank2 = trim(parts[2]);
    // Keeps the table's order, on which the two right answers below rely; the shuffling into slots
    // comes later.
    for (const char* picture : source.pictures) page.draggableItems.emplace_back(picture);
    page.correctItem = page.draggableItems.at(0);
    if (source.gaps == 2) page.correctItem2 = page.draggableItems.at(1);
    return page;
}

// The letter is localized text while clips and pictures go by the story's id, so another language
// can show another letter for the same story. The pages are pushed in order, so their index is the
// page number from 0.
Manager::LetterStoryData Letter(const StorySource& story) {
    Manager::LetterStoryData letter;
    letter.letterId = I18n::GetContentText(Key(story, "letter"));
    for (int page = 0; page < Manager::PAGE_COUNT; ++page) letter.stories.push_back(Page(story, page));
    letter.storyCallToActionClip = Speech(Key(story, "calltoact"));
    letter.categoryButtonImage = Picture(fmt::format("stories/{}_button", story.id));
    letter.storyCharacterDefault = Picture(fmt::format("stories/{}", story.id));
    letter.storyCharacterCompleted = Picture(fmt::format("stories/{}_happy", story.id));
    letter.storyBackground = Picture(fmt::format("stories/{}_backdrop", story.id));
    return letter;
}

// Needs a current GameHost whose language settings are already there, as both are dereferenced.
std::string LanguageFont() {
    return GameHost::Current()->appSettings->currentLanguageSettings->font;
}

StoryTellingCategorySelector& AddLetterButton(Object& holder) {
    Button& card = Kit::Card(holder, "letter", {.size = LETTER_CARD});
    auto& selector = card.object().Add<StoryTellingCategorySelector>();
    selector.categorySelectorImage = Kit::Image(card.object(), {}, {.at = {0, 10}, .size = {54, 54}});
    card.onClick.Add(&selector, &StoryTellingCategorySelector::OnClick);
    // Hidden at first. Its centre lies at 25, 35 and it is 22 wide, so it hangs 4 over the card's
    // top right corner.
    selector.completedMark =
        Kit::Image(card.object(), Picture("emoji/check-mark-button"),
                   {.at = {LETTER_CARD.x / 2 - 7, LETTER_CARD.y / 2 - 7}, .size = {22, 22}, .active = false})
            .object();
    return selector;
}

// The letter is written under the picture once the button knows it.
class LetterCaption final : public Component {
public:
    // Must be set before the first frame, which writes to it.
    Ref<Text> caption;

private:
    void OnFirstFrame() override {
        // The card is called "letter" when it is made. Waiting for the first frame lets whoever
        // asked for the button rename it first, and that name is what gets shown.
        caption->text = object().name;
        // Comes after the text is set, so that the replacer works on the letter and not on the
        // empty caption.
        caption->object().Get<LanguageReplacer>().UpdateInputfield();
    }
};

// LetterCaption sits on the card itself, beside the selector, because it reads the name of its own
// object.
StoryTellingCategorySelector& AddCaptionedLetterButton(Object& holder) {
    StoryTellingCategorySelector& selector = AddLetterButton(holder);
    Text& caption = Kit::Label(
        selector.object(), "", {.at = {0, -28}, .size = {50, 24}},
        {.size = 20, .color = Palette::ART.Darker(0.25f), .wrap = false, .family = LanguageFont()});
    caption.object().Add<LanguageReplacer>();
    selector.object().Add<LetterCaption>().caption = caption;
    return selector;
}

Object& AddGapMarker(Object& text, Vec2 size) {
    Object& marker = text.AddChild("gap", {.size = size, .order = 1});
    marker.Add<Sprite>(Picture("stories/gap"));
    // A fifth larger than the marker that is seen, so a drop just beside it still counts: a marker
    // of 20 by 10 catches over 24 by 12.
    marker.Add<Collider>(Collider::Box{size * 1.2f}).group = GAP_GROUP;
    return marker;
}

// Makes the full number of slots once, for pages of any allowed picture count. The slots start
// without a picture.
void AddPictureRow(Manager& game, Object& field) {
    Object& row = field.AddChild("pictures", {.at = {ROW_CENTRE_X, ROW_Y}});
    game.itemContainer = row;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Object& slot = row.AddChild(fmt::format("picture {}", i), {.size = Vec2{SLOT_SIZE}, .order = 2});
        auto& item = slot.Add<StoryTellingDrabbleItem>();
        item.hitArea = slot.Add<HitArea>(3.0f);
        // Off from the start, so a slot cannot be picked up until its hit area is enabled.
        item.hitArea->SetEnabled(false);
        item.plate = Kit::Image(slot, Picture("stories/plate"), FILL);
        item.itemSprite = Kit::Image(slot, {}, {.stretch = {0.76f, 0.76f}});
        item.gameManager = &game;
        item.gapGroup = GAP_GROUP;
        // This list and the next grow together: the same index in both means the same slot.
        game.draggableItems.emplace_back(slot);
        game.draggableItemSprite.push_back(item.itemSprite);
    }
}

void AddPage(Manager& game, Object& field) {
    Sprite& backdrop = Kit::Backdrop(field, {});
    backdrop.object().order = 1;
    game.backgroundSprite = backdrop;

    Object& page = field.AddChild("page", FILL);
    auto& pages = page.Add<StoryTellingPageManager>();
    // The two managers refer to each other; both links must be set before either one runs.
    pages.stg = &game;
    game.pageManager = pages;
    pages.paperTransform =
        Kit::Image(page, Picture("stories/paper"), {.at = PAPER_AT, .size = PAPER_SIZE}).object();
    // A copy, because the font depends on the language in use while STORY_STYLE is fixed.
    TextStyle style = STORY_STYLE;
    style.family = LanguageFont();
    // A sibling of the paper and not its child, so folding the paper does not squash the text,
    // which fades on its own.
    pages.storyText = Kit::Label(page, "", {.at = PAPER_AT, .size = TEXT_SIZE, .order = 1}, style);
    pages.storyText->object().name = "story";
    pages.storyText->object().Add<LanguageReplacer>();
    pages.dropZone = AddGapMarker;
    // Centres the row whatever its count: three pictures lie at -46, 0 and 46, four at -69, -23,
    // 23 and 69. Halving as a float keeps the 1.5 that an even count needs.
    pages.slotPlace = [](int slot, int count) {
        return Vec2{(static_cast<float>(slot) - static_cast<float>(count - 1) / 2) * SLOT_STEP, 0};
    };

    game.characterSprite = Kit::Image(page, {}, {.at = CHARACTER_AT, .size = CHARACTER_SIZE, .order = 0});
    game.characterSprite->object().name = "character";
    AddPictureRow(game, page);

    Button& next = Kit::RoundButton(page, "next page", Picture("ui/next"),
                                    {.at = NEXT_AT, .size = Vec2{NEXT_SIZE}, .order = 3}, Palette::ART);
    next.onClick.Add(&game, &Manager::OnNextPageButtonClicked);
    game.nextPageButton = next.object();
}

}  // namespace

void BuildStoryTellingScene(Scene& scene) {
    auto& game = AddGame<Manager>(scene, Picture("stories/backdrop"));
    game.isProgressBarDisabled = true;
    game.gameStartClip = Speech("stories.intro");
    game.storyStartClip = Speech("stories.start");
    game.nextPageCallToActionClip = Speech("stories.nextpage");
    game.storyEndClips = {Speech("stories.end.1"), Speech("stories.end.2"), Speech("stories.end.3")};
    game.pageTurnClips = {Sound("stories/page1"), Sound("stories/page2")};
    game.storyEndString = I18n::GetContentText("stories.theend");
    game.storyFontSize = STORY_STYLE.size;
    game.endingFontSize = 18;
    game.endingCharacterOffset = {22, 6};
    game.endingCharacterScale = 1.3f;
    game.wrongShakeMagnitude = 1.6f;
    // Both lists are filled in one pass, so a letter and its story share an index.
    for (const StorySource& story : STORIES) {
        game.allLetterStories.push_back(Letter(story));
        game.categoryLetters.push_back(game.allLetterStories.back().letterId);
    }

    Object& letters = scene.root.AddChild("letters", {.active = false});
    game.categorySelectionObject = letters;
    // Four cards of 64 with gaps of 9 make a row 283 wide.
    game.categorySelectorsHolder =
        Kit::Grid(letters, "letter row", {.at = LETTERS_AT}, {.columns = SLOT_COUNT, .gap = {LETTER_GAP, 0}});
    // Handed over as a function and not called here: the row stays empty until the manager asks
    // for buttons.
    game.categorySelectorTemplate = AddCaptionedLetterButton;

    // gameContainer is dereferenced here, so AddGame must have set it by now.
    AddPage(game, *game.gameContainer);
}
