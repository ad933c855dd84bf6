#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/creative/coloring/ColorableImage.h"
#include "games/creative/coloring/ToolsController.h"
#include "games/creative/common/StudioMusic.h"

// Colour by number. The child colours one picture after another in a single round that never ends.
class ColoringGameManager final : public BaseSessionedGameManager {
public:
    Ref<ColorableImage> colorableImage;
    Ref<ToolsController> tools;
    Ref<StudioMusic> music;
    std::vector<ColoringImageData> coloringImagesData;
    AudioClip intro2;  // These two follow the start clip in the English edition.
    AudioClip intro3;

    // Something was painted since the last save or offer to save.
    bool isUserInteractedWithImage = false;

    Task<> SelectImage(ColoringImageData imageData);
    void SelectSavedImage(ColoringImageData imageData, std::shared_ptr<Texture> page);

protected:
    bool ShouldLoadAssets() const override { return false; }
    void Setup() override;

private:
    Routine PlayIntro();
    void OnRightAnswer();
    void OnWrongAnswer();
    void OnImageCompleted();

    RoutineHandle intro;
    RoutineHandle wrongAnswerCooldown;
    int imagesCompletedInCurrentSession = 0;
};
