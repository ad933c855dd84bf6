#pragma once

#include <deque>

#include "engine/ui/ScrollView.h"
#include "games/creative/common/ImageInGallery.h"
#include "games/creative/common/PictureFolder.h"

// The sheet of a game's saved pictures, newest first. However many there are, it makes one item a
// frame and holds thumbnails only for those in or next to the view.
class PictureGallery final : public Component {
public:
    static PictureGallery& Build(Object& screen, PictureFolder folder, PictureLoader load);

    const PictureFolder folder;
    Event<ImageInGallery&> onOpen;
    Event<ImageInGallery&> onExport;
    Event<ImageInGallery&> onDelete;

    PictureGallery(PictureFolder folder, PictureLoader load)
        : folder(std::move(folder)), load(std::move(load)) {}

    // The folder is read at the first showing only.
    void Show();
    void Hide() { sheet->SetActive(false); }
    // Puts a picture that was just saved at the front.
    void AddImage(const std::filesystem::path& picture);
    void DeleteImage(Ref<ImageInGallery> item);

private:
    Routine LoadImagesFromMemory();
    ImageInGallery& AddItem(const std::filesystem::path& picture);
    void UpdateThumbnails();
    void LateUpdate() override;

    PictureLoader load;
    Ref<Object> sheet;
    Ref<ScrollView> scroller;
    Ref<Object> emptySign;
    std::vector<Ref<ImageInGallery>> items;
    std::deque<std::filesystem::path> awaitingItems;
    bool imagesLoaded = false;
};
