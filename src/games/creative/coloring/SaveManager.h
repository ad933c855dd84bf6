#pragma once

#include "games/creative/coloring/ColoringGameManager.h"
#include "games/creative/common/PictureGallery.h"
#include "games/creative/common/PromptPanel.h"

// Saves, reopens, exports and deletes coloured pages, and asks the child before it does.
class SaveManager final : public Component {
public:
    // A page is its PNG and a JSON of its ColoringImageData.
    static PictureGallery& BuildGallery(Object& screen);

    Ref<ColoringGameManager> game;
    Ref<PictureGallery> gallery;
    Ref<PromptPanel> prompt;

    void AskUserToSaveImageSaveButton() { AskToSave(PromptPanel::Question::Save); }

private:
    void OnCreated() override;
    void AskForSaveBeforeExit();
    void AskToSave(PromptPanel::Question question);
    void AskUserToDeleteImage(ImageInGallery& item);
    Task<> SaveImageToInternalMemory(Picture thumbnail);
    Task<> OpenImage(std::filesystem::path picture);
    Task<> SaveImageToPhoneGallery(Ref<ImageInGallery> item);
};
