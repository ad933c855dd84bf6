#pragma once

#include "framework/BaseSessionedGameManager.h"

// A coin kind; `value` is in the unit of the prices.
struct Money {
    int value = 0;
    Picture sprite;
};

struct Product {
    float price = 0;  // In currency units.
    Picture sprite;
    bool isSelected = false;
};

// One place on the shelf: the product's picture, its price tag and the mark of a chosen product.
// The animator plays "item_clicked1" and "item_clicked2".
struct ProductPlace {
    Ref<Object> place;
    Ref<Sprite> picture;
    Ref<Text> priceTag;
    Ref<Object> selectedMark;
    Ref<Animator> animator;
};

// Shopping: a purse of coins and a shelf of five priced products, and the child buys exactly two
// that the purse pays for. A product that would cost too much is refused.
class MoneyManager final : public BaseSessionedGameManager {
public:
    static constexpr int PRODUCT_COUNT = 5;
    static constexpr float SAVINGS_THRESHOLD_PERCENTAGE = 0.2f;
    static constexpr float NEXT_ROUND_DELAY = 6;

    Ref<Object> moneyHolder;
    std::vector<Ref<Sprite>> moneySpriteHolders;  // The purse's coin places, in order.
    Ref<Object> productHolder;
    std::vector<ProductPlace> productSpriteHolders;
    Ref<Object> resultHolder;
    Ref<Text> resultText;
    std::vector<AudioClip> savingsClips;  // For a purchase that leaves at least a fifth of the budget.
    AudioClip successClip;
    std::vector<Money> monies;  // Ascending; the last is the largest coin.
    std::vector<Product> products;
    std::string MoneySymbol = "€";

    void SelectProduct(int i);
    // Deals a new purse and shelf without starting a round.
    void InitQuestion();

    // The price as this edition's shops write it.
    std::string PriceTag(float price) const;

    float CurrentBudget() const { return currentBudget; }
    float CurrentPrice() const { return currentPrice; }
    float MinBudgetValue() const { return minBudgetValue; }
    const std::vector<Money>& Purse() const { return purse; }
    const std::vector<Product*>& ShownProducts() const { return shownProducts; }
    const std::vector<Product*>& SelectedProducts() const { return selectedProducts; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void OnAssetsLoaded(const std::vector<AudioClip>&) override {}
    // Coins, products and clips come with the scene, in every language.
    bool ShouldLoadAssets() const override { return false; }
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;

    float GetMinBudgetValue() const;
    void InitMonies();
    void InitProducts();
    Product* GetRandomProduct(float maxPrice, const Product* except);
    Product* GetFirstPick();
    void SetSelectedSign(int idx, bool show);
    bool IsCorrectAnswer() const;
    void OnPurchase();  // Two products bought: the game's own right answer.
    Routine HideResult(float delay);
    std::string Amount(float value) const;

    int maxMoniesValue = 0;
    float minBudgetValue = 0;
    float currentBudget = 0;
    float currentPrice = 0;
    std::vector<Money> purse;
    std::vector<Product*> shownProducts;
    std::vector<Product*> selectedProducts;
    bool previousBudgetMaxMoney = false;
};
