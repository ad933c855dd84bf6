/*
 * Keeps coloured pages as files and brings them back. The save button and the back button lead
 * through AskToSave to a prompt, and accepting it writes the page on the worker. The gallery's
 * events lead to opening, exporting and deleting. The game's isUserInteractedWithImage flag, set
 * by a right tap, decides whether the back button asks, and a save updates it.
 */
#include "games/creative/coloring/SaveManager.h"

#include "framework/BackButton.h"
#include "games/creative/common/SavedPictures.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

using Question = PromptPanel::Question;

struct SavedPage {
    std::shared_ptr<Texture> texture = {};  // Null when the picture is missing or damaged.
    ColoringImageData data = {};
};

// A damaged or missing record leaves the picture as it is: it opens with nothing left to colour.
SavedPage LoadImage(const PictureFolder& folder, const std::filesystem::path& picture) {
    SavedPage page{.texture = Pixels::Load(picture)};
    // Without pixels there is nothing to show, so the record is not read.
    if (!page.texture) return page;
    const std::string json = Files::Read(folder.CompanionOf(picture)).value_or("");
    try {
        page.data = ColoringImageData::FromJson(json);
    } catch (const std::exception& error) {
        Log::Error("SaveManager: The record of {} is damaged. {}", picture.filename().string(), error.what());
    }
    return page;
}

}  // namespace

PictureGallery& SaveManager::BuildGallery(Object& screen) {
    return PictureGallery::Build(screen, SavedPictures::Colourings(), Pixels::Load);
}

void SaveManager::OnCreated() {
    BackButton::BackButtonPressed.Add(this, &SaveManager::AskForSaveBeforeExit);
    gallery->onOpen.Add(this, [this](ImageInGallery& item) { OpenImage(item.texturePath); });
    gallery->onExport.Add(this, [this](ImageInGallery& item) { SaveImageToPhoneGallery(item); });
    gallery->onDelete.Add(this, &SaveManager::AskUserToDeleteImage);
}

void SaveManager::AskForSaveBeforeExit() {
    // The flag is cleared as the question is asked, so pressing back again does not repeat it
    // unless something was painted or a save failed in between.
    if (std::exchange(game->isUserInteractedWithImage, false)) AskToSave(Question::SaveBeforeLeaving);
}

void SaveManager::AskToSave(Question question) {
    // Page() dereferences the texture, which is null until the first picture has loaded.
    if (!game->colorableImage->HasPage()) return;
    const Picture thumbnail = Pixels::Thumbnail(game->colorableImage->Page());
    prompt->Ask(question, thumbnail, {.accept = [=, this] { SaveImageToInternalMemory(thumbnail); }});
}

Task<> SaveManager::SaveImageToInternalMemory(Picture thumbnail) {
    const std::filesystem::path picture = gallery->folder.NewPicturePath();
    ColoringImageData data = game->colorableImage->Data();
    data.path = "file:///" + picture.string();

    // The captures are made before the work starts. The worker thus encodes its own copy of the
    // page, and the child can go on painting meanwhile.
    const bool saved = co_await InBackground(
        [folder = gallery->folder, picture, data, page = game->colorableImage->Page().Copy()] {
            return folder.Write(picture, page->EncodePng(), data.ToJson());
        });
    // A failed save sets the flag again, even if the back button had cleared it, so the next press
    // of back offers to save once more.
    game->isUserInteractedWithImage = !saved;
    if (saved) gallery->AddImage(picture);
    prompt->Ask(saved ? Question::Saved : Question::SaveFailed, thumbnail,
                {.accept = [this] { gallery->Show(); }});
}

Task<> SaveManager::OpenImage(std::filesystem::path picture) {
    try {
        SavedPage page =
            co_await InBackground([folder = gallery->folder, picture] { return LoadImage(folder, picture); });
        // A picture that cannot be loaded leaves the gallery open and the present page in place.
        if (!page.texture) co_return;
        game->SelectSavedImage(std::move(page.data), std::move(page.texture));
        gallery->Hide();
    } catch (const std::system_error& error) {
        Log::Error("SaveManager: {}", error.what());
    }
}

void SaveManager::AskUserToDeleteImage(ImageInGallery& item) {
    prompt->Ask(Question::Delete, item.Thumbnail(),
                {.accept = [this, doomed = Ref(item)] { gallery->DeleteImage(doomed); },
                 .cancel = [this] { gallery->Hide(); }});
}

Task<> SaveManager::SaveImageToPhoneGallery(Ref<ImageInGallery> item) {
    const PermissionAnswer answer =
        co_await Platform::Current().desktop->RequestPermission(Permission::Gallery);
    // The item may be gone by the time the permission is answered.
    if (answer == PermissionAnswer::Granted && item) item->SaveToGallery();
}
