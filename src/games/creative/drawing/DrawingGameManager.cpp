/*
 * Keeps the state that the tools, the hand and the saving code share: the colour, pen or bucket,
 * whether drawing is allowed, and whether leaving should bring up a save question. Choosing a tool
 * or setting a picture allows drawing and raises onToolChanged, on which the tool bar redraws
 * itself. A saved step, an undo or a clear sets askUserForSave again after a save or a refusal has
 * cleared it.
 */
#include "games/creative/drawing/DrawingGameManager.h"

#include "games/creative/common/Studio.h"
#include "games/creative/drawing/DrawingPixels.h"
#include "platform/Platform.h"

namespace {

constexpr int PAGE_SIZE = 900;
constexpr int STAMP_TUTORIAL_PLAYS = 2;
constexpr const char* STAMP_TUTORIAL_KEY = "stampTutorialWasPlayedTimes";

}  // namespace

void DrawingGameManager::Setup() {
    // The setting lives in Input(), outside this game, so OnDestroyed has to switch it back on.
    Input().multiTouch = false;
    BaseSessionedGameManager::Setup();
    music->Begin();
    canvas->onStepSaved.Add(this, [this] { askUserForSave = true; });
    canvas->SetSprite(std::make_shared<Texture>(Studio::PAPER_WIDTH, Studio::PAPER_HEIGHT, Pixels::WHITE));
}

void DrawingGameManager::OnDestroyed() {
    Input().multiTouch = true;
    BaseSessionedGameManager::OnDestroyed();
}

void DrawingGameManager::TakeTool(Color color, bool fills) {
    PlayBubblePop();
    currentColor = Pixel::From(color);
    drawingOrFilling = fills;
    canDraw = true;
    onToolChanged.Raise();
}

Task<> DrawingGameManager::SetAsCurrentDrawingImage(DrawingCatalogue::Entry page) {
    const std::shared_ptr<Texture> outlines = co_await Pixels::LoadContent(page.file);
    SetCurrentDrawingImage(co_await InBackground([outlines] {
        return DrawingPixels::MergeOntoSheet(*Pixels::TextureResizer(*outlines, PAGE_SIZE),
                                             Studio::PAPER_WIDTH, Studio::PAPER_HEIGHT);
    }));
}

Task<> DrawingGameManager::SetAsCurrentBigDrawingImage(DrawingCatalogue::Entry picture) {
    std::shared_ptr<Texture> image;
    // For the picture already shown, image stays null: SetCurrentDrawingImage then keeps the
    // canvas with all that was drawn on it, but still allows drawing.
    if (picture.file != shownBigImage) image = co_await Pixels::LoadContent(picture.file);
    SetCurrentDrawingImage(std::move(image));
    // Has to follow SetCurrentDrawingImage, which clears this name. Set earlier, it would be lost,
    // and choosing the same picture again would load it over the child's drawing.
    shownBigImage = picture.file;
}

void DrawingGameManager::SetCurrentDrawingImage(std::shared_ptr<Texture> image) {
    PlayBubblePop();
    if (image) canvas->SetSprite(std::move(image));
    shownBigImage.clear();
    canDraw = true;
    onToolChanged.Raise();
}

void DrawingGameManager::Undo() {
    PlayBubblePop();
    canvas->stepBack();
    askUserForSave = true;  // As after any other change: the picture may differ from the saved one now.
}

void DrawingGameManager::Clear() {
    PlayBubblePop();
    canvas->ClearImage();
    askUserForSave = true;
}

bool DrawingGameManager::IsPictureChanged() {
    const bool changed = canvas->IsChanged();
    if (changed) gm->currentGameSessionStatus = GameSessionStatus::Finished;
    return changed;
}

void DrawingGameManager::PlayStampTutorial() {
    // With 0 or 1 stored, the clip plays and the count goes up by one; from 2 on nothing happens.
    const int played = Prefs().GetInt(STAMP_TUTORIAL_KEY);
    if (played >= STAMP_TUTORIAL_PLAYS) return;
    PlayAudioClipWithKuvo(stampTutorialAudio);
    Prefs().SetInt(STAMP_TUTORIAL_KEY, played + 1);
}
