/*
 * Builds the shop for MoneyManager: it picks a currency by edition, fills the game's coins,
 * products and clips, then lays out purse, shelf and result panel. Each builder hands its objects
 * to the game, which later shows, hides and fills them. A tap on a card goes to SelectProduct with
 * the card's place, so the places must be registered in the order in which they are numbered. The
 * animators carry the state names that MoneyManager plays.
 */
#include "games/math/money/MoneyScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/math/money/MoneyManager.h"

namespace {

// The things on sale, by their ids in the word table, and their prices in each currency, in the
// same order. The largest coin alone pays for the two cheapest, and no price is a whole purse.
const std::array<const char*, 14> PRODUCTS{"egg",     "apple", "banana", "carrot",    "pear",
                                           "milk",    "bread", "cheese", "chocolate", "icecream",
                                           "balloon", "ball",  "yoyo",   "teddy"};

// Prices run parallel to PRODUCTS, and the first two must be the cheapest, because AddPurse sizes
// the purse by them. Coins must ascend, as the smallest is read from the front here and the
// largest from the back in MoneyManager.
struct Currency {
    std::string code;  // Of its coins' pictures.
    std::string symbol;
    std::vector<int> coins;  // Real coins of whole units, ascending.
    std::array<float, PRODUCTS.size()> prices;
};

const Currency EURO{
    "eur", "€", {1, 2}, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.9f}};
// Copies EURO's prices, so it must stay below EURO: objects in one source file are initialised
// from top to bottom. The same holds for HRYVNIA and KRONA.
const Currency POUND{"gbp", "£", {1, 2}, EURO.prices};
const Currency KRONA{
    "sek", "kr", {1, 2, 5, 10}, {2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f, 9.5f}};
const Currency KRONE{"dkk",
                     "kr",
                     {1, 2, 5, 10, 20},
                     {3, 3.6f, 4.2f, 4.8f, 5.4f, 6, 6.6f, 7.2f, 7.8f, 8.4f, 9, 9.6f, 10.2f, 11.4f}};
const Currency ZLOTY{"pln",
                     "zł",
                     {1, 2, 5},
                     {1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f, 4.8f, 5.1f, 5.7f}};
const Currency HRYVNIA{"uah", "грн", {1, 2, 5, 10}, KRONA.prices};
const Currency RUPEE{"inr", "₹", {1, 2, 5, 10, 20}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18}};

// Editions without a case of their own, English among them, get pounds. The reference is to a
// constant of this file, so it stays valid after the call.
const Currency& CurrencyOf(AppLocale edition) {
    switch (edition) {
        case AppLocale::Estonian:
        case AppLocale::Latvia:
        case AppLocale::Lithuania:
            return EURO;
        case AppLocale::Sweden:
            return KRONA;
        case AppLocale::Denmark:
            return KRONE;
        case AppLocale::Poland:
            return ZLOTY;
        case AppLocale::Ukraine:
            return HRYVNIA;
        case AppLocale::Hindi:
        case AppLocale::IndianEnglish:
            return RUPEE;
        default:
            return POUND;
    }
}

constexpr Vec2 PURSE_AT{-70, -16};
constexpr Vec2 PURSE_SIZE{90, 112};
constexpr float COINS_WIDTH = 78;  // Inside the purse.
constexpr float LARGEST_COIN = 36;
constexpr float COIN_GAP = 2;
constexpr float COINS_Y = -10;  // From the purse's middle.
constexpr Vec2 SHELF_AT{62, -29};
constexpr Vec2 CARD_SIZE{48, 50};
// The vertical gap must exceed PLANK_HEIGHT, since each plank hangs below its row: 11 - 7 leaves 4
// units above the next cards.
constexpr Vec2 CARD_GAP{9, 11};
constexpr float PICTURE_SIZE = 30;
constexpr Vec2 TAG_SIZE{44, 14};
constexpr float TAG_TEXT = 9.5f;
constexpr float MARK_SIZE = 17;
constexpr float PLANK_HEIGHT = 7;
constexpr Color PLANK = Color::Hex(0xC98B52);
constexpr Color CHOSEN = Color::Hex(0x2E9E44);  // Deep enough for a white tick.
constexpr Vec2 RESULT_AT{40, 50};
constexpr Vec2 RESULT_SIZE{150, 20};
constexpr float DEAL_TIME = 0.35f;
constexpr float DEAL_STEP = 0.06f;

// A pop from nothing each time the object is shown, `order` steps after the first, then the states
// that the game plays for a right and a wrong pick.
Animator& AnimateDeal(Object& body, int order) {
    const Property scale = Prop::Scale(body);
    const Property turn = Prop::Rotation(body);
    auto& animator = body.Add<Animator>();
    // The delay is part of the state itself: for order 2 the length is 0.35 + 2 * 0.06 = 0.47 s,
    // and the scale stays at 0 until 0.12 / 0.47, about a quarter of it, which leaves the full
    // 0.35 s for the pop.
    const float length = DEAL_TIME + DEAL_STEP * static_cast<float>(order);
    const float start = DEAL_STEP * static_cast<float>(order) / length;
    animator.AddState("deal", length)
        .To(turn, 0)
        .Animate(scale, Curve::Keyed({{0, 0}, {start, 0}, {1, 1}}), Ease::Back)
        .Then("idle");
    // Every state sets both scale and turn, even the one it does not animate. A tap can cut
    // another state short, and the body would otherwise stay tilted or at the wrong size.
    animator.AddState("idle").To(scale, 1).To(turn, 0);
    animator.AddState("item_clicked1", 0.6f)
        .To(turn, 0)
        .Animate(scale, {1, 1.15f, 0.97f, 1.05f, 1})
        .Then("idle");
    animator.AddState("item_clicked2", 0.55f).To(scale, 1).Animate(turn, {0, 7, -7, 5, -3, 0}).Then("idle");
    return animator;
}

// Lays the coins that the purse holds out as large as its room allows: in two columns up to four,
// then in three and in four.
class PurseLayout final : public Component {
public:
    Ref<Layout> layout;

private:
    // Counts the active coins on each update, so the layout follows a new purse without a call
    // from MoneyManager.
    void LateUpdate() override {
        const auto& coins = layout->object().Children();
        const auto shown = std::ranges::count_if(coins, [](const Object* coin) { return coin->IsActive(); });
        const int columns = shown <= 1 ? 1 : shown <= 4 ? 2 : shown <= 6 ? 3 : 4;
        const float gaps = COIN_GAP * static_cast<float>(columns - 1);
        // Two columns would allow (78 - 2) / 2 = 38, which is capped at 36; three give (78 - 4) /
        // 3, about 24.7, and four give (78 - 6) / 4 = 18.
        const float side = std::min(LARGEST_COIN, (COINS_WIDTH - gaps) / static_cast<float>(columns));
        layout->style.columns = columns;
        for (Object* coin : coins) coin->size = {side, side};
    }
};

void AddPurse(MoneyManager& game, const Currency& currency) {
    Object& purse = game.gameContainer->AddChild("purse", {.at = PURSE_AT, .size = PURSE_SIZE});
    Kit::Image(purse, Picture("money/purse"), FILL);
    Object& coins =
        Kit::Grid(purse, "coins", {.at = {0, COINS_Y}}, {.gap = {COIN_GAP, COIN_GAP}, .fitsSize = true});
    purse.Add<PurseLayout>().layout = coins.Get<Layout>();
    // Enough places for the most coins a purse can take: the two cheapest in the smallest coins.
    const float cheapest = currency.prices[0] + currency.prices[1];
    // In kronor the two cheapest cost 2.5 + 3 = 5.5. Five ones are still too little, so a sixth is
    // drawn, and rounding up gives these 6 places.
    const int places = static_cast<int>(std::ceil(cheapest / static_cast<float>(currency.coins.front())));
    for (int place = 0; place < places; ++place) {
        Sprite& coin = Kit::Image(coins, {}, {.size = {LARGEST_COIN, LARGEST_COIN}});
        coin.object().name = fmt::format("coin {}", place);
        AnimateDeal(coin.object(), place);
        game.moneySpriteHolders.emplace_back(coin);
    }
    // The whole purse is the holder, so switching it off and on deals its coins again.
    game.moneyHolder = purse;
}

// `place` runs on across both rows, from 0 to 4, and is at once the card's index in
// productSpriteHolders, the argument of SelectProduct and the card's step in the deal animation.
void AddShelf(MoneyManager& game) {
    Object& shelf = game.gameContainer->AddChild("shelf", {.at = SHELF_AT});
    Object& rows = Kit::Grid(shelf, "rows", {}, {.gap = {0, CARD_GAP.y}});
    int place = 0;
    // The two rows must add up to MoneyManager::PRODUCT_COUNT, or a shown product would have no
    // place.
    for (const int count : {3, 2}) {
        // Both rows get the width of three cards, 3 * 48 + 2 * 9 + 12 = 174, so that the plank
        // under the two cards is as long as the other.
        Object& row = rows.AddChild("row", {.size = {3 * CARD_SIZE.x + 2 * CARD_GAP.x + 12, CARD_SIZE.y}});
        // The pivot is the plank's top edge, set on the row's bottom edge, so the cards stand on
        // it.
        Kit::Box(row, "plank",
                 {.size = {0, PLANK_HEIGHT}, .anchor = Anchor::BOTTOM, .pivot = {0, 1}, .stretch = {1, 0}},
                 PLANK, 2);
        Object& cards = Kit::Grid(row, "cards", FILL, {.columns = LayoutStyle::ROW, .gap = {CARD_GAP.x, 0}});
        for (int i = 0; i < count; ++i, ++place) {
            // The slot is what the game shows and hides; the card's body inside it is what the
            // animator scales and turns, so the slot keeps its size in the row.
            Object& slot = cards.AddChild(fmt::format("product {}", place), {.size = CARD_SIZE});
            Button& card = Kit::Card(slot, fmt::format("product {}", place), FILL);
            Object& body = card.object();
            Sprite& picture = Kit::Image(body, {}, {.at = {0, 5.5f}, .size = {PICTURE_SIZE, PICTURE_SIZE}});
            Object& tag =
                Kit::Box(body, "price tag",
                         {.at = {0, 3.5f}, .size = TAG_SIZE, .anchor = Anchor::BOTTOM, .pivot = {0, -1}},
                         Palette::SUN, TAG_SIZE.y / 2)
                    .object();
            // Left empty here, since InitProducts writes the price in each round. A long price
            // shrinks, down to 0.6 of its size, instead of wrapping.
            Text& price = Kit::Label(tag, "", {.size = {-4, 0}, .stretch = {1, 1}},
                                     {.size = TAG_TEXT, .wrap = false, .minScale = 0.6f});
            Object& mark = Kit::Disc(
                body, "chosen", Picture("ui/check"),
                {.at = {2, 2}, .size = {MARK_SIZE, MARK_SIZE}, .anchor = Anchor::TOP_RIGHT}, CHOSEN);
            mark.SetActive(false);
            Animator& animator = AnimateDeal(body, place);
            // Copied for the lambda: `place` goes on counting and is gone by the time a card is
            // tapped.
            const int index = place;
            card.onClick.Add(&game, [&game, index] { game.SelectProduct(index); });
            game.productSpriteHolders.push_back({slot, picture, price, mark, animator});
        }
    }
    game.productHolder = shelf;
}

void AddResult(MoneyManager& game) {
    Object& result = game.gameContainer->AddChild(
        "result", {.at = RESULT_AT, .size = RESULT_SIZE, .layer = Layer::Foreground});
    result.Add<Shape>(Palette::WHITE, Shape::ROUND, Kit::LIP);
    game.resultText =
        Kit::Label(result, "", {.size = {-10, -4}, .stretch = {1, 1}}, {.size = 15, .wrap = false});
    // OnPurchase fills in the text after switching the panel on, and the second state has nothing
    // to animate, so the panel rests there until it is hidden.
    auto& pop = result.Add<Animator>();
    pop.AddState("in", 0.4f).Animate(Prop::Scale(result), {0.6f, 1.08f, 1}, Ease::Out).Then("shown");
    pop.AddState("shown");
    game.resultHolder = result;
}

}  // namespace

void BuildMoneyScene(Scene& scene) {
    auto& game = AddGame<MoneyManager>(scene, Picture("money/backdrop"));
    const Currency& currency = CurrencyOf(GameHost::Current()->appSettings->appLocale);
    game.MoneySymbol = currency.symbol;
    game.gameStartClip = Speech("money.intro");
    game.sessionStartClip = Speech("money.round");
    game.successClip = Speech("money.success");
    game.savingsClips = {Speech("money.savings.1"), Speech("money.savings.2")};
    // Keeps the ascending order of the coins, on which MoneyManager's choice of the largest
    // relies. The picture name joins code and value, as in "money/coin-eur-2".
    for (const int value : currency.coins)
        game.monies.push_back({value, Picture(fmt::format("money/coin-{}-{}", currency.code, value))});
    const std::vector<Word> words = WordTable::All();
    for (std::size_t i = 0; i < PRODUCTS.size(); ++i) {
        // Each id in PRODUCTS must exist in the word table, because the found entry is used
        // directly.
        const auto word = std::ranges::find(words, std::string(PRODUCTS[i]), &Word::id);
        // All products have to be added before the first round, since the game then keeps pointers
        // into this vector.
        game.products.push_back({currency.prices[i], word->picture});
    }
    AddPurse(game, currency);
    AddShelf(game);
    AddResult(game);
}
