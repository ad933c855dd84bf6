#pragma once

#include "games/logic/common/NamedCardGame.h"

// Find the named shape: four cards show four different shapes, Kuvo names one of them, and the child
// taps it. No round asks for the shape of the round before.
class ShapesManager final : public NamedCardGame {
public:
    struct ShapeSet {
        std::string shapeName;      // Named the card that shows it; filed when the shape is missed.
        std::string shapeClipName;  // The question's key in a pack.
        Picture shapeSprite;        // Its name tells the shape.
        AudioClip shapeClip;        // The question.
    };

    std::vector<PictureHolder> shapeHolder;
    Ref<Animator> objectHolders;  // With the state "new_colors".
    std::vector<ShapeSet> shapeSets;
    std::string startClipName, callToActionName;  // Keys in a pack.
    int numberOfObjects = 4;

    void ShapeTag(int shapeType);

    const std::string& AskedShape() const { return nextShape; }
    const std::string& AskedShapeName() const { return nextShapeLocalName; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void RenewLayout() override;

    void GenerateRandomShapes();
    void GenerateRandomList();
    void SetSessionStartClip(const std::string& clipToPlay);
    void SetDevMode();

    Routine ShapeTagDelay(int shapeType);

    std::string nextShape, nextShapeLocalName, previousShape;
    int maxShapes = 7;
    std::vector<int> finishedList;
};
