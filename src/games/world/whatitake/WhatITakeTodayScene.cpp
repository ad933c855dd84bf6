/*
 * Builds the game's objects under the game container and hands them to the manager, which holds
 * references to the parts it runs. The outings are joined by index alone: names, keys, pictures,
 * things, speech and backgrounds must all keep the same order. Everything but the outing cards
 * starts hidden. The things themselves are not built here but by a template that the spawner calls
 * later for each place.
 */
#include "games/world/whatitake/WhatITakeTodayScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/world/whatitake/WhatITakeTodayGameManager.h"
#include "localization/I18n.h"

namespace {

using Manager = WhatITakeTodayGameManager;

// What each outing offers, from the word table, in the order the things appear.
const std::array<std::vector<std::string>, 4> OUTING_THINGS{{
    {"gift", "balloon", "cake", "candle", "crown", "cookie", "juice", "teddy"},
    {"swimsuit", "sunglasses", "ball", "bucket", "umbrella", "suncream", "sandals", "cap", "icecream"},
    {"sandwich", "apple", "banana", "cheese", "juice", "strawberry", "grapes", "cookie", "watermelon",
     "bread"},
    {"purse", "bread", "milk", "egg", "cheese", "carrot", "potato", "tomato"},
}};
// Each key forms the name of an outing's label text, its speech and its background, so a new key
// needs all three.
constexpr std::array<const char*, 4> OUTING_KEYS{"birthday", "beach", "picnic", "shop"};
constexpr std::array<const char*, 4> OUTING_PICTURES{"emoji/birthday-cake", "emoji/beach-with-umbrella",
                                                     "emoji/basket", "emoji/shopping-cart"};

// The outing screen: four cards in a row.
constexpr Vec2 OUTING_CARD{62, 78};
// Four cards and three gaps make a row of 4 * 62 + 3 * 8 = 272.
constexpr float OUTING_GAP = 8;
constexpr Vec2 OUTINGS_AT{26, -10};
constexpr Vec2 OUTING_PICTURE_AT{0, 12};
constexpr Vec2 OUTING_PICTURE{44, 44};
constexpr float OUTING_NAME_Y = -25;
constexpr Vec2 OUTING_NAME{58, 22};

// The play screen: ten places in two rows on the left, the backpack and the finish button on the right,
// and the number bar along the bottom.
constexpr int PLACE_COLUMNS = 5;
constexpr Vec2 FIRST_PLACE{-92, 34};
// Measured between centres: things 34 wide stand 4 apart in a row, and the rows are 10 apart. The
// negative y puts the second row below the first.
constexpr Vec2 PLACE_STEP{38, -44};
constexpr Vec2 THING_SIZE{34, 34};
constexpr Vec2 BAG_AT{122, 8};
// Also the size of the drop target, since the bag tests a thing's position against its own
// rectangle.
constexpr Vec2 BAG_SIZE{76, 84};
constexpr Vec2 FINISH_AT{122, -62};
constexpr float FINISH_SIZE = 36;
constexpr Vec2 BAR_AT{-12, -74};
// One step of the bar is 176 / 10 = 17.6, which leaves room for numerals 14 wide.
constexpr float BAR_LENGTH = 176;
constexpr float KNOB_SIZE = 28;
constexpr Color BAR_COLOR = Palette::WORLD;

// Keeps the order of the ids, which becomes the order of the places. An id that the word table
// lacks throws while the scene is being built, rather than leaving a gap in play.
std::vector<Manager::ItemData> Things(const std::vector<std::string>& ids) {
    std::vector<Word> words = WordTable::All();
    std::vector<Manager::ItemData> things;
    for (const std::string& id : ids) {
        const auto word = std::ranges::find(words, id, &Word::id);
        if (word == words.end()) throw std::logic_error("the word table has no " + id);
        things.push_back({word->picture, word->Spoken(), id});
    }
    return things;
}

std::string Numeral(int number) {
    const std::vector<std::string>& numbers =
        GameHost::Current()->appSettings->currentLanguageSettings->numbers;
    if (number < std::ssize(numbers)) return numbers[number];
    std::string written;
    // A number past the end of the table is put together from its digits: with a table of 0 to 9,
    // 10 becomes numbers[1] followed by numbers[0]. The recursion ends in the table, so it relies
    // on the digits 0 to 9 being there.
    for (const char digit : std::to_string(number)) written += Numeral(digit - '0');
    return written;
}

std::string LanguageFont() {
    return GameHost::Current()->appSettings->currentLanguageSettings->font;
}

void AddOutings(Manager& game, Object& parent) {
    Object& row = Kit::Grid(parent, "outings", {.at = OUTINGS_AT}, {.columns = 4, .gap = {OUTING_GAP, 0}});
    for (int i = 0; i < std::ssize(Manager::CATEGORY_NAMES); ++i) {
        Button& card = Kit::Card(row, Manager::CATEGORY_NAMES[i], {.size = OUTING_CARD});
        auto& icon = card.object().Add<WhatITakeTodayCategoryIcon>();
        // The card hands this name to OnCategorySelected, so it is the manager's key for the
        // outing and not the text shown, which is translated below.
        icon.CategoryName = Manager::CATEGORY_NAMES[i];
        icon.gameManager = &game;
        icon.picture = Kit::Image(card.object(), Picture(OUTING_PICTURES[i]),
                                  {.at = OUTING_PICTURE_AT, .size = OUTING_PICTURE})
                           .object();
        // A long name takes two lines at the size of the others rather than shrinking on one.
        Kit::Label(card.object(), I18n::GetContentText(fmt::format("whatitake.{}", OUTING_KEYS[i])),
                   {.at = {0, OUTING_NAME_Y}, .size = OUTING_NAME}, {.size = 8, .family = LanguageFont()});
        // Centred 6 in from the card's upper right corner and 20 wide, so it juts out by 4 on both
        // sides. It stays hidden until MarkCompleted.
        icon.completedMark =
            Kit::Image(
                card.object(), Picture("emoji/check-mark-button"),
                {.at = {OUTING_CARD.x / 2 - 6, OUTING_CARD.y / 2 - 6}, .size = {20, 20}, .active = false})
                .object();
        card.onClick.Add(&icon, &WhatITakeTodayCategoryIcon::OnClick);
        // Pressing down comes before the click, so the prefetch starts ahead of the selection. The
        // index is captured by value because the loop variable is gone by then.
        card.onDown.Add(&game, [&game, i] { game.PrefetchOuting(i); });
        game.categoryIcons[i] = &icon;
        game.categoryIconObjects.emplace_back(card.object());
    }
    game.categorySelectionObject = row;
}

// A thing: its shadow stays at its place, the thing itself is dragged; its body pulses and shrinks into the
// bag.
DraggableItem& AddThing(Manager& game, Object& parent, Vec2 at) {
    // Added to the parent and not to the thing, so it stays behind during a drag; the spawner must
    // therefore destroy it separately. It has no picture until SetItemData gives it the thing's
    // own.
    Sprite& shadow = Kit::Image(parent, {}, {.at = at, .size = THING_SIZE, .order = -1, .active = false},
                                Colors::BLACK.WithAlpha(DraggableItem::SHADOW_ALPHA));
    shadow.object().name = "Shadow";
    // Hidden until Appear has set its scale to 0, or it would flash at full size before growing.
    Object& thing = parent.AddChild("thing", {.at = at, .size = THING_SIZE, .active = false});
    thing.Add<HitArea>(3);
    auto& item = thing.Add<DraggableItem>();
    Object& body = thing.AddChild("body", FILL);
    item.body = body;
    item.sprite = Kit::Image(body, {}, FILL);
    item.shadow = shadow;
    item.gameManager = &game;
    Animator& animator = body.Add<Animator>();
    // The trigger must match the name that DraggableItem::OnEndDrag sets, or a taken thing would
    // stay in view.
    animator.AddState("idle").OnTrigger("Disappear", "Disappear");
    animator.AddState("Disappear", 0.45f)
        .Animate(Prop::Scale(body), {1, 0}, Ease::In)
        .Animate(Prop::Alpha(body), {1, 0.3f});
    item.animator = animator;
    return item;
}

void AddBar(Manager& game, Object& parent) {
    // One knob wider than the track: at either end the knob's centre is 88 from the middle and its
    // edge 102, just half of 204.
    Object& container =
        parent.AddChild("count", {.at = BAR_AT, .size = {BAR_LENGTH + KNOB_SIZE, 34}, .active = false});
    Kit::Box(container, "backing", {.size = {BAR_LENGTH + KNOB_SIZE + 8, 40}},
             Palette::WHITE.WithAlpha(0.85f), Kit::CORNER_RADIUS);
    Object& track =
        container.AddChild("number bar", {.at = {0, -5}, .size = {BAR_LENGTH + KNOB_SIZE, KNOB_SIZE}});
    track.Add<HitArea>();
    auto& bar = track.Add<NumberBar>();
    Kit::Box(track, "groove", {.size = {BAR_LENGTH, 6}}, BAR_COLOR.WithAlpha(0.35f), 3);
    // The ends are empty markers beside the knob under the same parent, so NumberBar can use their
    // local positions for the knob and their world positions for the pointer.
    bar.left = track.AddChild("0", {.at = {-BAR_LENGTH / 2, 0}});
    bar.right = track.AddChild("10", {.at = {BAR_LENGTH / 2, 0}});
    for (int n = 0; n <= NumberBar::STEPS; ++n) {
        bar.numerals.push_back(Numeral(n));
        // Uses the same spacing as the knob, so each numeral stands above its step: 3 lies at -88
        // + 52.8 = -35.2.
        Kit::Label(container, bar.numerals.back(),
                   {.at = {-BAR_LENGTH / 2 + BAR_LENGTH * static_cast<float>(n) / NumberBar::STEPS, 12},
                    .size = {14, 9}},
                   {.size = 7, .color = Palette::INK, .wrap = false, .family = LanguageFont()});
    }
    Object& knob = track.AddChild("knob", {.size = Vec2{KNOB_SIZE}});
    knob.Add<Shape>(BAR_COLOR, Shape::ROUND, Kit::LIP);
    bar.knob = knob;
    bar.knobText =
        Kit::Label(knob, "", FILL,
                   {.size = 12, .color = Kit::InkOn(BAR_COLOR), .wrap = false, .family = LanguageFont()});
    // Has to follow the ends, numerals, knob and text, all of which it uses. The value 1 stands
    // for the number 0 and puts the knob at the left end.
    bar.SetValue(1);
    game.scrollBarContainer = container;
    game.numberScrollbar = bar;
}

}  // namespace

void BuildWhatITakeTodayScene(Scene& scene) {
    const Picture home("whatitake/home");
    auto& game = AddGame<Manager>(scene, home);
    game.gameStartClip = Speech("whatitake.intro");
    game.callToAction = Speech("whatitake.calltoact");
    game.howManyItemsDidYouTake = Speech("whatitake.howmany");
    game.continueNextCategory = Speech("whatitake.next");
    // The manager keeps one list for each outing, so these four lines must follow the order of
    // OUTING_THINGS by hand.
    game.birthdayItems = Things(OUTING_THINGS[0]);
    game.beachItems = Things(OUTING_THINGS[1]);
    game.picnicItems = Things(OUTING_THINGS[2]);
    game.shopItems = Things(OUTING_THINGS[3]);
    for (int i = 0; i < 4; ++i) {
        game.categoryAudioClips[i] = Speech(fmt::format("whatitake.{}", OUTING_KEYS[i]));
        game.backgroundSprites.push_back(Picture(fmt::format("whatitake/{}", OUTING_KEYS[i])));
    }
    game.homeBackground = home;
    // Found by the picture's name among the root's children, so this must come after AddGame.
    game.backgroundObject = scene.root.FindChild(home.Name())->Get<Sprite>();

    Object& field = *game.gameContainer;
    AddOutings(game, field);

    Object& places = field.AddChild("things", {.active = false});
    auto& spawner = places.Add<WhatItakeTodayItemSpawner>();
    // Ten places, as many as the longest outing has things; a longer list would lose its last ones
    // in SpawnItems. Place k = 7 is column 2 of the second row, at (-92 + 76, 34 - 44) = (-16,
    // -10).
    for (int k = 0; k < 2 * PLACE_COLUMNS; ++k) {
        spawner.itemSpawnPoints.push_back(FIRST_PLACE +
                                          Vec2{PLACE_STEP.x * static_cast<float>(k % PLACE_COLUMNS),
                                               PLACE_STEP.y * static_cast<float>(k / PLACE_COLUMNS)});
    }
    // Holds the manager by reference, so the manager must live as long as the spawner can make
    // things.
    spawner.itemTemplate = [&game](Object& parent, Vec2 at) -> DraggableItem& {
        return AddThing(game, parent, at);
    };
    game.itemSpawner = spawner;
    game.spawnContainer = places;

    Object& bag = field.AddChild("backpack", {.at = BAG_AT, .size = BAG_SIZE, .active = false});
    Kit::Image(bag, Picture("emoji/backpack"), FILL);
    game.bag = bag.Add<WhatITakeTodayBag>();
    game.backpack = bag;

    game.defaultFinishButtonSprite = Picture("ui/check");
    game.activeFinishButtonSprite = Picture("whatitake/done");  // Light, to stand out on the green.
    Button& finish =
        Kit::RoundButton(field, "finish", game.defaultFinishButtonSprite,
                         {.at = FINISH_AT, .size = Vec2{FINISH_SIZE}, .active = false}, Palette::WORLD);
    finish.onClick.Add(&game, &Manager::OnFinishButtonPressed);
    game.finishButton = finish;
    // The icon is a child of the button, looked up by name, so its picture can be changed without
    // touching the button.
    game.finishButtonIcon = finish.object().FindChild("icon")->Get<Sprite>();

    AddBar(game, field);
}
