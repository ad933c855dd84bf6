#pragma once

#include "games/creative/common/PictureGallery.h"
#include "games/creative/common/PromptPanel.h"
#include "games/creative/drawing/DrawingGameManager.h"

// Saves, reopens, exports and deletes drawings, and keeps the child from leaving an unsaved one unasked.
class SavedDrawings final : public Component {
public:
    // A drawing is its PNG and a JPEG preview.
    static PictureGallery& BuildGallery(Object& screen);

    Ref<DrawingGameManager> game;
    Ref<PictureGallery> gallery;
    Ref<PromptPanel> prompt;
    AudioClip savedClip;
    Event<> onSaved;

    // Asks only about a changed picture. A question that is already open is put away instead.
    void AskUserToSavePicture(PromptPanel::Question question = PromptPanel::Question::Save);

private:
    void OnCreated() override;
    void AskForSaveBeforeExit();
    void AskForUserPermission(ImageInGallery& item);
    void AskToDelete(ImageInGallery& item);
    Task<> SaveImage(Picture thumbnail);
    Task<> SetDrawingImage(std::filesystem::path picture);
    Task<> Export(Ref<ImageInGallery> item);
};
