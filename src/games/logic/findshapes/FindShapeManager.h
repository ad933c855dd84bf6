#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/records/ClickableSpriteData.h"
#include "games/logic/common/PictureHolder.h"

// Find all the shapes: eight pictures are shown, two or three of them of the shape that Kuvo asks for
// and the rest of other shapes. The child taps every picture of the asked shape; the round ends when
// all of them have been tapped. Every tap counts, a repeated one too.
class FindShapeManager final : public BaseSessionedGameManager {
public:
    static constexpr int CORRECT_ELEMENT_MIN_COUNT = 2;
    static constexpr int CORRECT_ELEMENT_MAX_COUNT = 3;
    static constexpr int TOTAL_ELEMENT_COUNT = 8;

    struct ShapeSet {
        std::string shapeCategoryName;  // Filed when a picture of another shape is tapped.
        std::string questionAudioName;  // The question's key in a pack.
        std::vector<Picture> shapeSprites;
        AudioClip questionAudio;
    };

    std::vector<PictureHolder> spriteHolders;
    std::vector<ShapeSet> shapeSets;
    std::string startClipName, callToActionName;  // Keys in a pack.
    // The layers of the pictures during a round, and of the right ones once the round is won.
    std::optional<Layer> backLayer = Layer::Background, frontLayer = Layer::Foreground;

    void SelectShape(int i);

    const std::vector<ClickableSpriteData>& Sprites() const { return sprites; }
    const ShapeSet& AskedSet() const { return shapeSets.at(prevSetIdx); }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;

    void InitSprites();
    static std::vector<Picture> GetShapeSprites(const std::vector<const ShapeSet*>& sets);
    static std::vector<ClickableSpriteData> GetXRandomSprites(int amount, std::vector<Picture> sprites,
                                                              bool isCorrect);
    void SetCorrectAnswerCountForRound();
    bool CheckWinCondition() const;

    int prevSetIdx = -1;
    std::string currentCategoryName;
    std::vector<ClickableSpriteData> sprites;
    float roundStartDelay = 0;  // The scene's SESSION_START_DELAY, before a cheer lengthens it.
};
