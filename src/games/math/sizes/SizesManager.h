#pragma once

#include <array>
#include <optional>

#include "framework/BaseSessionedGameManager.h"
#include "framework/WordTable.h"
#include "framework/records/ClickableSpriteData.h"

// Sizes: one thing is shown seven times, at seven sizes in a shuffled order, and Kuvo asks for the
// smallest, the middle one or the biggest. The child taps until the right one is found; every wrong
// tap counts.
class SizesManager final : public BaseSessionedGameManager {
public:
    static constexpr int TOTAL_ELEMENT_COUNT = 7;

    struct QuestionSet {
        enum class Type { SMALLEST, MEDIUM, LARGEST };
        Type type = Type::SMALLEST;
        AudioClip questionAudio;
    };

    // A picture place: the object that the game scales and lifts to the front, the picture in it and
    // the animations of a right and a wrong tap, which move only what lies within it.
    struct SpriteHolder {
        Ref<Object> place;
        Ref<Sprite> sprite;
        Ref<Animator> animator;
    };

    std::vector<SpriteHolder> spriteHolders;
    std::array<float, TOTAL_ELEMENT_COUNT> sizes{};  // Ascending.
    std::vector<QuestionSet> questionSets;
    std::vector<Word> elements;  // The things to compare.
    // The layers of the pictures during a round, and of the right one once it is found.
    std::optional<Layer> backLayer;
    std::optional<Layer> frontLayer = Layer::Foreground;

    void SelectSprite(int i);

    const std::vector<ClickableSpriteData>& Sprites() const { return sprites; }
    const QuestionSet& Question() const { return questionSets.at(prevSizeIdx); }

private:
    // Its clips are in the app in every language, so it waits for no pack; asking for one by no label
    // but the language would fetch all of that language's packs.
    bool ShouldLoadAssets() const override { return false; }
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void OnAssetsLoaded(const std::vector<AudioClip>&) override {}
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;

    void InitSprites();
    static std::vector<ClickableSpriteData> GetXSprites(int amount, const Picture& sprite, bool isCorrect);
    int GetCorrectIndex(const std::vector<float>& scales, QuestionSet::Type type) const;
    bool CheckWinCondition() const;

    int prevSizeIdx = -1;
    int prevElementIdx = -1;
    std::vector<ClickableSpriteData> sprites;
    float roundStartDelay = 0;  // The scene's SESSION_START_DELAY, before any cheer lengthens it.
};
