/*
 * Runs the questions around saved drawings and does the work once the child accepts. Leaving and
 * saving both go through AskUserToSavePicture, while the gallery's events lead to opening,
 * exporting and deleting. Encoding, writing and loading run in the background; the canvas, the
 * gallery and the prompt are touched outside that work. The game's askUserForSave decides whether
 * the back button is held up.
 */
#include "games/creative/drawing/SavedDrawings.h"

#include "framework/BackButton.h"
#include "games/creative/common/SavedPictures.h"
#include "platform/Platform.h"

namespace {

using Question = PromptPanel::Question;

constexpr int PREVIEW_QUALITY = 50;

}  // namespace

PictureGallery& SavedDrawings::BuildGallery(Object& screen) {
    return PictureGallery::Build(screen, SavedPictures::Drawings(), Pixels::Load);
}

void SavedDrawings::OnCreated() {
    BackButton::BackButtonPressed.Add(this, &SavedDrawings::AskForSaveBeforeExit);
    gallery->onOpen.Add(this, [this](ImageInGallery& item) { SetDrawingImage(item.texturePath); });
    gallery->onExport.Add(this, &SavedDrawings::AskForUserPermission);
    gallery->onDelete.Add(this, &SavedDrawings::AskToDelete);
}

void SavedDrawings::AskForSaveBeforeExit() {
    // The order matters: IsPictureChanged also marks the session as finished, which would be
    // skipped if askUserForSave were tested first and found false.
    if (!game->IsPictureChanged() || !game->askUserForSave) return;
    // Holds the child here while the question is open. A successful save or a refusal leaves
    // askUserForSave false, so the next press is not cancelled unless the picture has changed
    // again.
    GameHost::Current()->backBtn->CancelPress();
    AskUserToSavePicture(Question::SaveBeforeLeaving);
}

void SavedDrawings::AskUserToSavePicture(Question question) {
    if (prompt->IsShown()) return prompt->Hide();
    if (!game->IsPictureChanged()) return;
    const Picture thumbnail = Pixels::Thumbnail(game->canvas->GetTexture());
    // The accept handler runs after this method has returned, so it carries its own copy of the
    // thumbnail.
    prompt->Ask(
        question, thumbnail,
        {.accept = [=, this] { SaveImage(thumbnail); }, .cancel = [this] { game->askUserForSave = false; }});
}

Task<> SavedDrawings::SaveImage(Picture thumbnail) {
    // Cleared before the wait, so that a stroke finished during the save can set it again. For the
    // same reason the success path leaves it alone.
    game->askUserForSave = false;
    const std::filesystem::path picture = gallery->folder.NewPicturePath();
    // The snapshot and the texture copy below are both taken before the wait, so strokes made
    // during the save get into neither the file nor the snapshot given to Keep.
    DrawableObject::Snapshot shown = game->canvas->TakeSnapshot();
    const bool saved = co_await InBackground(
        [folder = gallery->folder, picture, drawing = game->canvas->GetTexture().Copy()] {
            return folder.Write(picture, drawing->EncodePng(), drawing->EncodeJpeg(PREVIEW_QUALITY));
        });
    if (saved) {
        game->canvas->Keep(std::move(shown));
        gallery->AddImage(picture);
        MainSoundManager::Get().PlaySpeech(savedClip);
        onSaved.Raise();
    } else {
        game->askUserForSave = true;
        prompt->Ask(Question::SaveFailed, thumbnail, {});
    }
}

Task<> SavedDrawings::SetDrawingImage(std::filesystem::path picture) {
    // A null result and a std::system_error both leave the canvas and the gallery as they were.
    // The gallery is hidden only once the drawing is on the canvas.
    try {
        std::shared_ptr<Texture> drawing = co_await InBackground([picture] { return Pixels::Load(picture); });
        if (!drawing) co_return;
        game->SetCurrentDrawingImage(std::move(drawing));
        gallery->Hide();
    } catch (const std::system_error& error) {
        Log::Error("SavedDrawings: {}", error.what());
    }
}

void SavedDrawings::AskToDelete(ImageInGallery& item) {
    prompt->Ask(Question::Delete, item.Thumbnail(),
                {.accept = [this, doomed = Ref(item)] { gallery->DeleteImage(doomed); }});
}

void SavedDrawings::AskForUserPermission(ImageInGallery& item) {
    prompt->Ask(Question::Export, item.Thumbnail(),
                {.accept = [this, chosen = Ref(item)] { Export(chosen); }});
}

Task<> SavedDrawings::Export(Ref<ImageInGallery> item) {
    Desktop& desktop = *Platform::Current().desktop;
    const PermissionAnswer answer = co_await desktop.RequestPermission(Permission::Gallery);
    // The item may have gone while the permission request was open, and the Ref then tests false.
    if (!item) co_return;
    if (answer == PermissionAnswer::Granted) {
        item->SaveToGallery();
    } else {
        prompt->Ask(Question::AllowInSettings, item->Thumbnail(),
                    {.accept = [&desktop] { desktop.OpenSystemSettings(SystemSettings::AppPermissions); }});
    }
}
