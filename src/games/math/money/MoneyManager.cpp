/*
 * Runs a shopping game in which two products must be bought from one purse. Each round InitMonies
 * draws the coins and so sets currentBudget, then InitProducts picks a shelf that fits it. Taps
 * come in through SelectProduct, which refuses a pick that would overspend and, at the second
 * accepted one, passes on to OnPurchase and EndSession. shownProducts and selectedProducts hold
 * pointers into products, so that vector must not be resized or reordered while they are in use.
 */
#include "games/math/money/MoneyManager.h"

#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"

namespace {

// Sums of prices are judged in whole hundredths, so that coins that pay a price exactly are enough.
long Cents(float amount) {
    // Rounds instead of truncating: 0.7f is stored slightly below 0.7, so 0.7f * 100 cut to a
    // whole number would give 69, not 70.
    return std::lround(static_cast<double>(amount) * 100);
}

// The tolerance grows with the larger value; the tiny second term keeps it above zero, so that 0
// and 0 still count as equal under the strict comparison.
bool Approximately(float a, float b) {
    const float larger = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

// Editions whose shops write a decimal point; the others write a comma.
bool WritesDecimalPoint(AppLocale edition) {
    return IsOneOf(edition, {AppLocale::English, AppLocale::Hindi, AppLocale::IndianEnglish});
}

}  // namespace

// monies must not be empty and must be ascending, since its last entry is taken as the largest
// coin.
void MoneyManager::StartGame() {
    DeactivateObject(moneyHolder);
    DeactivateObject(productHolder);
    DeactivateObject(resultHolder);
    // Before the framework's start, which deals the first round at once when there is no start clip.
    maxMoniesValue = monies.back().value;
    minBudgetValue = GetMinBudgetValue();
    BaseSessionedGameManager::StartGame();
}

// The sum of the two cheapest prices, the least a purse must hold: 0.5 and 0.6 give 1.1. Only the
// first two places are sorted, and with fewer than two products the result is 0, for which
// InitMonies draws no coin.
float MoneyManager::GetMinBudgetValue() const {
    std::vector<float> prices;
    for (const Product& product : products) prices.push_back(product.price);
    std::ranges::partial_sort(prices, prices.begin() + std::min<std::ptrdiff_t>(2, std::ssize(prices)));
    return prices.size() < 2 ? 0 : prices[0] + prices[1];
}

void MoneyManager::StartNewSession() {
    if (HasBeenLeft()) return;
    InitQuestion();
    BaseSessionedGameManager::StartNewSession();
}

// The order matters: the products are chosen against the budget that InitMonies has just set.
void MoneyManager::InitQuestion() {
    InitMonies();
    InitProducts();
}

void MoneyManager::InitMonies() {
    DeactivateObject(resultHolder);
    // Hidden here and shown again at the end, so that coins which stay from one round to the next
    // play their deal animation again.
    DeactivateObject(moneyHolder);
    currentBudget = currentPrice = 0;
    purse.clear();
    while (currentBudget < minBudgetValue) {
        const int kinds = static_cast<int>(monies.size()) - (previousBudgetMaxMoney ? 1 : 0);
        const Money& coin = monies.at(Random::Range(0, kinds));
        // The largest coin replaces whatever was drawn before it. With coins 1 and 2 and a minimum
        // of 1.1, a 1 followed by a 2 makes a purse of 2, not 3, while a 1 followed by another 1
        // keeps both.
        if (coin.value == maxMoniesValue) {
            purse = {coin};
            currentBudget = static_cast<float>(coin.value);
            previousBudgetMaxMoney = true;
            break;
        }
        purse.push_back(coin);
        currentBudget += static_cast<float>(coin.value);
    }
    for (std::size_t i = 0; i < moneySpriteHolders.size(); ++i) {
        Sprite& place = *moneySpriteHolders[i];
        place.object().SetActive(i < purse.size());
        if (i < purse.size()) place.picture = purse[i].sprite;
    }
    // Coins without a place still count in currentBudget, so the child would see less money than
    // the game reckons with.
    if (purse.size() > moneySpriteHolders.size())
        Log::Error("MoneyManager: {} coins for {} places", purse.size(), moneySpriteHolders.size());
    ActivateObject(moneyHolder);
}

// Both pointer lists are emptied before the shuffle, because shuffling moves other products under
// the old pointers. The shuffle is also what makes the first-fit searches below random.
void MoneyManager::InitProducts() {
    DeactivateObject(productHolder);
    selectedProducts.clear();
    shownProducts.clear();
    Random::Shuffle(products);

    if (Product* first = GetFirstPick()) {
        shownProducts.push_back(first);
        // Cannot be null: GetFirstPick has already found a partner with these same arguments, and
        // the order of products has not changed since.
        shownProducts.push_back(GetRandomProduct(currentBudget - first->price, first));
    } else {
        Log::Error("MoneyManager: no two products fit a budget of {}", currentBudget);
    }
    for (Product& product : products) {
        // Reset before the skip below, so that products which stay off the shelf lose their mark
        // too.
        product.isSelected = false;
        // The remaining places may take products that are too dear for the purse, but not one that
        // costs exactly the whole budget, nor one that is already shown.
        if (Approximately(product.price, currentBudget) || std::ssize(shownProducts) >= PRODUCT_COUNT ||
            std::ranges::count(shownProducts, &product) > 0)
            continue;
        shownProducts.push_back(&product);
    }
    for (std::size_t i = 0; i < productSpriteHolders.size(); ++i) {
        const ProductPlace& place = productSpriteHolders[i];
        place.place->SetActive(i < shownProducts.size());
        if (i >= shownProducts.size()) continue;
        place.picture->picture = shownProducts[i]->sprite;
        place.priceTag->text = PriceTag(shownProducts[i]->price);
        SetSelectedSign(static_cast<int>(i), false);
    }
    ActivateObject(productHolder);
}

// Returns the first match in the current shuffled order, or null if nothing fits. Comparing in
// hundredths keeps an exact fit: with 2 to spend and 0.9 taken, a product at 1.1 is accepted.
Product* MoneyManager::GetRandomProduct(float maxPrice, const Product* except) {
    for (Product& product : products) {
        if (!Approximately(product.price, currentBudget) && Cents(product.price) <= Cents(maxPrice) &&
            &product != except)
            return &product;
    }
    return nullptr;
}

// The first product that the purse pays for together with another one: a first pick without a
// partner would leave the shelf without a purchase.
Product* MoneyManager::GetFirstPick() {
    for (Product& product : products) {
        if (Approximately(product.price, currentBudget) || Cents(product.price) > Cents(currentBudget))
            continue;
        // With a budget of 2, a product at 1.7 is passed over when the cheapest other one costs
        // 0.5, since only 0.3 would be left.
        if (GetRandomProduct(currentBudget - product.price, &product)) return &product;
    }
    return nullptr;
}

std::string MoneyManager::Amount(float value) const {
    std::string text = fmt::format("{:.2f}", value);
    if (!WritesDecimalPoint(gm->appSettings->appLocale)) std::ranges::replace(text, '.', ',');
    return text;
}

// Expects MoneySymbol to suit the edition. With matching symbols the forms are "4,20 kr." for
// Denmark, "2,40zł." for Poland, "£0.50" for English and "0,50 €" by default.
std::string MoneyManager::PriceTag(float price) const {
    const std::string amount = Amount(price);
    switch (gm->appSettings->appLocale) {
        case AppLocale::Denmark:
            return amount + " " + MoneySymbol + ".";
        case AppLocale::Poland:
            return amount + MoneySymbol + ".";
        case AppLocale::English:
        case AppLocale::Hindi:
        case AppLocale::IndianEnglish:
            return MoneySymbol + amount;
        default:
            return amount + " " + MoneySymbol;
    }
}

// A tap toggles the product, so a chosen one can be put back. Taps are ignored while canPlay is
// false and for places that hold no product this round.
void MoneyManager::SelectProduct(int i) {
    if (!canPlay || i < 0 || i >= std::ssize(shownProducts)) return;
    Product& product = *shownProducts[i];
    const ProductPlace& place = productSpriteHolders.at(i);
    product.isSelected = !product.isSelected;
    if (product.isSelected) {
        // Tested before the product joins the selection, so a refusal only has to undo the flag.
        // With a budget of 2 and 0.9 chosen, a tap on 1.2 makes 210 against 200 and is refused.
        if (Cents(currentPrice) + Cents(product.price) > Cents(currentBudget)) {
            OnIncorrectAnswer();
            place.animator->Play("item_clicked2");
            product.isSelected = false;
            return;
        }
        sm->PlaySoundEffect(correctSound);
        place.animator->Play("item_clicked1");
        selectedProducts.push_back(&product);
    } else {
        std::erase(selectedProducts, &product);
    }
    SetSelectedSign(i, product.isSelected);
    // Added up afresh on each change, so that no rounding error builds up over repeated toggles
    // and an empty selection is exactly 0.
    currentPrice = 0;
    for (const Product* selected : selectedProducts) currentPrice += selected->price;
    if (IsCorrectAnswer()) OnPurchase();
}

void MoneyManager::SetSelectedSign(int idx, bool show) {
    productSpriteHolders.at(idx).selectedMark->SetActive(show);
}

bool MoneyManager::IsCorrectAnswer() const {
    return selectedProducts.size() == 2 && Cents(currentPrice) <= Cents(currentBudget);
}

// The clip must be chosen before EndSession, which plays it. From a budget of 2, buying 0.7 and
// 0.8 leaves 50 hundredths, at least the 40 required, and earns a savings clip; 0.8 and 0.9 leave
// 30 and get successClip.
void MoneyManager::OnPurchase() {
    ActivateObject(resultHolder);
    resultText->text = fmt::format("{} + {} = {}", Amount(selectedProducts[0]->price),
                                   Amount(selectedProducts[1]->price), Amount(currentPrice));
    const long budget = Cents(currentBudget);
    const long left = budget - Cents(currentPrice);
    // The threshold is rounded because 0.2f lies slightly above 0.2: unrounded, exactly 40 left
    // out of 200 would miss it.
    const bool saves = left >= std::lround(static_cast<double>(SAVINGS_THRESHOLD_PERCENTAGE) * budget);
    if (saves) {
        sessionEndClip = savingsClips.empty() ? AudioClip() : Random::Pick(savingsClips);
    } else {
        sessionEndClip = successClip;
    }
    EndSession();
}

// In place of the framework's round end: no stars, praise after every round but the last, and a
// fixed pause before the next.
void MoneyManager::EndSession() {
    if (HasBeenLeft()) return;
    gm->gameTimeDisplay->PauseTiming();
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    ActivateObject(gm->dimmer);
    gm->pbm->UpdateProgressBar(sessionCounter);
    // Makes SelectProduct ignore taps during the pause before the next round.
    canPlay = false;
    if (sessionCounter < SESSION_COUNT) {
        DeactivateObject(gm->soundReplayButton);
        PlayAudioClipWithKuvo(sessionEndClip);
        StartRoutine(StartNewSessionWithDelay(NEXT_ROUND_DELAY));
        return;
    }
    StartRoutine(HideResult(ENDGAME_DISPLAY_DELAY));
    EndGame();
}

// Needed after the last round only; after the others InitMonies hides the result when it deals the
// next purse.
Routine MoneyManager::HideResult(float delay) {
    co_await Seconds{delay};
    DeactivateObject(resultHolder);
}
