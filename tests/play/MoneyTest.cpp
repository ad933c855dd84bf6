#include "engine/scene/World.h"
#include "games/math/money/MoneyManager.h"
#include "games/math/money/MoneyScene.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

long Cents(float amount) {
    return std::lround(static_cast<double>(amount) * 100);
}

struct Shopping : PlayTest {
    MoneyManager& Game() const { return Running<MoneyManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
        Wait(0.5f);
    }

    long Budget() const { return Cents(Game().CurrentBudget()); }
    long Price(std::size_t place) const { return Cents(Game().ShownProducts().at(place)->price); }
    bool Fits(std::size_t a, std::size_t b) const { return Price(a) + Price(b) <= Budget(); }

    // The first two places whose products the purse pays for together.
    std::pair<int, int> APurchase() const {
        const std::size_t shown = Game().ShownProducts().size();
        for (std::size_t a = 0; a < shown; ++a) {
            for (std::size_t b = a + 1; b < shown; ++b) {
                if (Fits(a, b)) return {static_cast<int>(a), static_cast<int>(b)};
            }
        }
        throw std::runtime_error("the shelf has nothing to buy");
    }
    // A product that the purse pays for, and one that it then can't.
    std::optional<std::pair<int, int>> ATooDearPair() const {
        const std::size_t shown = Game().ShownProducts().size();
        for (std::size_t a = 0; a < shown; ++a) {
            for (std::size_t b = 0; b < shown; ++b) {
                if (a != b && Price(a) <= Budget() && !Fits(a, b))
                    return std::pair{static_cast<int>(a), static_cast<int>(b)};
            }
        }
        return std::nullopt;
    }

    void TapProduct(int place) {
        Tap(fmt::format("product {}", place));
        Wait(0.2f);
    }

    // The shelf as the rules have it: at most five products, none at the whole budget, and the
    // first two places a purchase.
    void ExpectAFairShelf() const {
        const auto& shown = Game().ShownProducts();
        ASSERT_THAT(shown, SizeIs(MoneyManager::PRODUCT_COUNT));
        for (std::size_t place = 0; place < shown.size(); ++place) EXPECT_NE(Price(place), Budget());
        EXPECT_TRUE(Fits(0, 1)) << Price(0) << " + " << Price(1) << " for " << Budget();
        long coins = 0;
        for (const Money& coin : Game().Purse()) coins += 100L * coin.value;
        EXPECT_EQ(coins, Budget());
        EXPECT_GE(Budget(), Cents(Game().MinBudgetValue()));
    }
};

struct Edition {
    const char* name;
    const char* tag;  // Of a price of one and a half.
};

struct ShoppingIn : Shopping, testing::WithParamInterface<Edition> {};

// Five purchases by touch, the first that can be refused after a product that is too dear.
TEST_P(ShoppingIn, BuysTwoThingsARoundAndRefusesWhatThePurseCannotPay) {
    Start(GetParam().name);
    AddChild();
    OpenByTaps("money");
    EXPECT_EQ(Game().PriceTag(1.5f), GetParam().tag);
    std::vector<int> mistakes(5, 0);
    for (int round = 1; round <= 5; ++round) {
        AwaitRound(round);
        ExpectAFairShelf();
        for (const Product* product : Game().ShownProducts())
            EXPECT_TRUE(ShowsText(Game().PriceTag(product->price))) << product->price;

        if (const auto tooDear = ATooDearPair(); tooDear && std::ranges::count(mistakes, 1) == 0) {
            const auto [cheap, dear] = *tooDear;
            TapProduct(cheap);
            driver->TakeHeard();
            TapProduct(dear);
            EXPECT_TRUE(HasHeard("ui/wrong"));
            EXPECT_THAT(Game().SelectedProducts(), SizeIs(1));
            EXPECT_FALSE(Game().ShownProducts()[dear]->isSelected);
            TapProduct(cheap);  // Put back, with no sound and no mistake.
            EXPECT_THAT(Game().SelectedProducts(), IsEmpty());
            EXPECT_EQ(Game().CurrentPrice(), 0);
            mistakes[round - 1] = 1;
        }
        const auto [first, second] = APurchase();
        TapProduct(first);
        EXPECT_TRUE(Game().ShownProducts()[first]->isSelected);
        TapProduct(second);
        EXPECT_FALSE(Game().canPlay);
        EXPECT_EQ(Cents(Game().CurrentPrice()), Price(first) + Price(second));
    }
    ASSERT_EQ(std::ranges::count(mistakes, 1), 1) << "no shelf had a product too dear";
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(5));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(play->rounds[i].incorrectAnswersCount, mistakes[i]) << i;
        EXPECT_EQ(play->rounds[i].correctAnswersCount, 1);
        EXPECT_GE(play->rounds[i].totalClicksCount, 2 + 3 * mistakes[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ShoppingIn,
                         testing::Values(Edition{"English", "£1.50"}, Edition{"Latvia", "1,50 €"},
                                         Edition{"Denmark", "1,50 kr."}, Edition{"Poland", "1,50zł."},
                                         Edition{"Sweden", "1,50 kr"}, Edition{"Ukraine", "1,50 грн"}));

// The purchase line, the praise by what is left, and the fixed pause before the next round.
TEST_F(Shopping, APurchaseShowsItsSumAndPraisesSavings) {
    Open("money");
    for (int round = 1; round <= 4; ++round) {
        AwaitRound(round);
        const auto [first, second] = APurchase();
        const long left = Budget() - Price(first) - Price(second);
        const bool saves = 5 * left >= Budget();
        TapProduct(first);
        driver->TakeHeard();
        TapProduct(second);
        EXPECT_TRUE(ShowsText(fmt::format("{:.2f} + {:.2f} = {:.2f}", Price(first) / 100.0,
                                          Price(second) / 100.0, (Price(first) + Price(second)) / 100.0)));
        EXPECT_EQ(HasHeard("money.success"), !saves) << left << " of " << Budget();
        EXPECT_EQ(HasHeard("money.savings.1") || HasHeard("money.savings.2"), saves);
        const int next = Game().sessionCounter + 1;
        Wait(MoneyManager::NEXT_ROUND_DELAY - 0.3f);
        EXPECT_NE(Game().sessionCounter, next);
        Wait(0.4f);
        EXPECT_EQ(Game().sessionCounter, next);
    }
}

// The Indian editions pay in whole rupees, and each of the Hindi edition's languages speaks its own
// clips, with no content pack.
TEST_F(Shopping, TheHindiEditionShopsInRupeesInEachOfItsLanguages) {
    Start("Hindi");
    for (const char* language : {"hi", "mr", "kn"}) {
        Tap("language");
        Tap(fmt::format("language {}", language));
        Wait(1);
        driver->TakeHeard();
        Open("money");
        AwaitRound(1);
        EXPECT_EQ(Game().PriceTag(12), "₹12.00");
        EXPECT_TRUE(HasHeard("money.intro") && HasHeard("money.round")) << language;
        ExpectAFairShelf();
        const auto [first, second] = APurchase();
        TapProduct(first);
        TapProduct(second);
        EXPECT_TRUE(HasHeard("money.success") || HasHeard("money.savings.1") || HasHeard("money.savings.2"));
        LeaveGame();
    }
}

// A first pick with no partner would leave the second pick empty: products dearer than the budget
// less the cheapest one come first in many shuffles, and every shelf still holds a purchase.
TEST_F(Shopping, EveryShelfHoldsAPurchaseWhateverComesFirst) {
    Open("money");
    const Picture look = Game().products.front().sprite;
    Game().products = {{1.95f, look}, {1.9f, look}, {1.85f, look}, {1.8f, look},
                       {0.6f, look},  {0.7f, look}, {0.9f, look}};
    int unpartnered = 0;
    for (int round = 1; round <= 5; ++round) {
        AwaitRound(round);
        ExpectAFairShelf();
        if (Cents(Game().products.front().price) > Budget() - 60) ++unpartnered;
        const auto [first, second] = APurchase();
        TapProduct(first);
        TapProduct(second);
    }
    EXPECT_GT(unpartnered, 0);
}

// Without a start clip the first round comes at once: the budget must be known by then.
TEST_F(Shopping, TheFirstPurseIsFullWithoutAStartClip) {
    Start();
    Scenes().Register("MoneyAtOnce", [](Scene& scene) {
        BuildMoneyScene(scene);
        scene.root.FindBelow<MoneyManager>()->gameStartClip = {};
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "money") game->sceneName = "MoneyAtOnce";
    }
    Open("money");
    AwaitRound(1);
    EXPECT_FALSE(HasHeard("money.intro"));
    ExpectAFairShelf();
    EXPECT_GE(Game().CurrentBudget(), 1.1f);
}

}  // namespace
