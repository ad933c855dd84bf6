#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/creative/common/StudioMusic.h"
#include "games/creative/drawing/DrawableObject.h"
#include "games/creative/drawing/DrawingCatalogue.h"

// Free drawing: holds the tool in the child's hand and puts pictures on the canvas. It has no answers
// and no end; a visit counts as finished when the picture was changed.
class DrawingGameManager final : public BaseSessionedGameManager {
public:
    Ref<DrawableObject> canvas;
    Ref<StudioMusic> music;
    AudioClip stampTutorialAudio;

    Pixel currentColor = Pixels::BLACK;
    bool drawingOrFilling = false;  // False for the pen, true for the bucket.
    bool canDraw = false;
    int Pen_Width = 5;  // Half the side of a dab, in pixels.
    bool askUserForSave = true;
    Event<> onToolChanged;

    void SetAsDrawingColor(Color color) { TakeTool(color, false); }
    void SetAsFillingColor(Color color) { TakeTool(color, true); }
    void SetEraser() { SetAsDrawingColor(Colors::WHITE); }

    // A colouring page always starts afresh; a full picture that is already shown is left alone.
    Task<> SetAsCurrentDrawingImage(DrawingCatalogue::Entry page);
    Task<> SetAsCurrentBigDrawingImage(DrawingCatalogue::Entry picture);
    // Null keeps the picture.
    void SetCurrentDrawingImage(std::shared_ptr<Texture> image);

    void Undo();
    void Clear();
    // Also marks the game session as finished when it answers true.
    bool IsPictureChanged();

    // The mascot explains the stamps the first two times ever.
    void PlayStampTutorial();
    void PlayBubblePop() { sm->BubblePopSound(); }

protected:
    void Setup() override;
    void OnDestroyed() override;

private:
    void TakeTool(Color color, bool fills);

    std::string shownBigImage;
};
