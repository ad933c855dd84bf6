#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/common/PictureHolder.h"

// Find the named shape: four cards show four different shapes, Kuvo names one of them, and the child
// taps it. No round asks for the shape of the round before.
class ShapesManager final : public BaseSessionedGameManager {
public:
    struct ShapeSet {
        std::string shapeName;  // Named the card that shows it; filed when the shape is missed.
        std::string shapeClipName;  // The question's key in a pack.
        Picture shapeSprite;  // Its name tells the shape.
        AudioClip shapeClip;  // The question.
    };

    std::vector<PictureHolder> shapeHolder;
    Ref<Animator> objectHolders;  // With the state "new_colors".
    std::vector<ShapeSet> shapeSets;
    std::string startClipName, callToActionName;  // Keys in a pack.
    std::optional<Layer> backLayer, frontLayer = Layer::Foreground;
    int numberOfObjects = 4;
    float generateDelay = 2.5f;

    void ShapeTag(int shapeType);

    const std::string& AskedShape() const { return nextShape; }
    const std::string& AskedShapeName() const { return nextShapeLocalName; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void EndSession() override;
    void EndGame() override;

    void GenerateRandomShapes();
    void GenerateRandomList();
    void SetSessionStartClip(const std::string& clipToPlay);
    void SetDevMode();
    void GenerateLayout();

    Routine ShapeTagDelay(int shapeType);
    Routine GenerateWithDelay();
    Routine ShapeSpawn(std::string animName, float delayTime, AudioClip cheer);
    Routine EndGameDelay();

    std::string nextShape, nextShapeLocalName, previousShape;
    int maxShapes = 7;
    std::vector<int> uniqueNumbers, finishedList;
    float roundStartDelay = 0;  // The scene's SESSION_START_DELAY, before a cheer lengthens it.
};
