/*
 * Shows a folder's pictures as a row of cards and reports taps on them as events. The first Show
 * starts a routine that queues the folder's paths and turns one a frame into an item, while
 * AddImage puts new saves in front. LateUpdate drops the items that were destroyed and then
 * decides by position which ones hold a thumbnail. Deleting is up to the listener, who calls
 * DeleteImage.
 */
#include "games/creative/common/PictureGallery.h"

#include "games/creative/common/Studio.h"
#include "localization/I18n.h"

namespace {

// How far beyond the view an item's middle may lie for it to be loaded: ready before it slides in.
constexpr float LOOK_AHEAD = 190;

}  // namespace

PictureGallery& PictureGallery::Build(Object& screen, PictureFolder folder, PictureLoader load) {
    Object& host = screen.AddChild("GalleryHost", FILL);
    auto& gallery = host.Add<PictureGallery>(std::move(folder), std::move(load));
    const Kit::Dialog sheet = Studio::Sheet(host, "Gallery", I18n::GetContentText("studio.gallery"));
    gallery.sheet = sheet.root;
    gallery.emptySign = Kit::Image(sheet.panel, Picture("studio/gallery"), {.at = {0, -12}, .size = Vec2{80}},
                                   Palette::MIST.Darker(0.08f))
                            .object();
    gallery.scroller =
        Kit::Scroller(sheet.panel, "SavedPictures", {.at = {0, -16}, .size = {0, 140}, .stretch = {1, 0}},
                      ScrollView::Horizontal, {.gap = {8, 0}, .padding = {8, 0}});
    return gallery;
}

void PictureGallery::Show() {
    sheet->SetActive(true);
    scroller->SetOffset(0);
    // The flag says that loading has begun, not that it is finished; the exchange lets only the
    // first call through.
    if (!std::exchange(imagesLoaded, true)) StartRoutine(LoadImagesFromMemory());
}

Routine PictureGallery::LoadImagesFromMemory() {
    std::ranges::move(folder.List(), std::back_inserter(awaitingItems));
    while (!awaitingItems.empty()) {
        AddItem(awaitingItems.front());
        // No pause falls between adding and popping, so AddImage finds each path in `items` or in
        // the queue.
        awaitingItems.pop_front();
        co_await NextFrame{};
    }
}

void PictureGallery::AddImage(const std::filesystem::path& picture) {
    const auto shows = [&](const Ref<ImageInGallery>& item) { return item && item->texturePath == picture; };
    const bool isListed = std::ranges::any_of(items, shows) || std::ranges::count(awaitingItems, picture) > 0;
    // Before the first showing nothing is added, since the routine will find the file in the
    // folder. The new item stands last in `items` but first in the row, which works because
    // thumbnails go by position and not by index.
    if (imagesLoaded && !isListed) AddItem(picture).object().SetSiblingIndex(0);
}

ImageInGallery& PictureGallery::AddItem(const std::filesystem::path& picture) {
    ImageInGallery& item = ImageInGallery::Build(*scroller->content, picture);
    item.openButton->onClick.Add(this, [this, &item] { onOpen.Raise(item); });
    item.saveButton->onClick.Add(this, [this, &item] { onExport.Raise(item); });
    item.deleteButton->onClick.Add(this, [this, &item] { onDelete.Raise(item); });
    items.emplace_back(item);
    return item;
}

void PictureGallery::DeleteImage(Ref<ImageInGallery> item) {
    if (item && folder.Delete(item->texturePath)) item->object().Destroy();
}

void PictureGallery::LateUpdate() {
    if (!sheet->IsActive()) return;
    // This comes first: the sign counts the items, and UpdateThumbnails uses each reference
    // without testing it.
    std::erase(items, nullptr);
    emptySign->SetActive(items.empty());
    UpdateThumbnails();
}

void PictureGallery::UpdateThumbnails() {
    // Items may have come or gone in this frame, and the positions read below must be up to date.
    scroller->content->Get<Layout>().Arrange();
    const float left = scroller->Offset() - LOOK_AHEAD;
    const float right = scroller->Offset() + scroller->object().RectSize().x + LOOK_AHEAD;
    const float contentMiddle = scroller->content->RectSize().x / 2;
    for (const Ref<ImageInGallery>& item : items) {
        // Positions count from the content's middle. In a content 638 wide, an item at -252 lies
        // at 319 - 252 = 67 from the left end, which compares with the scroll offset.
        const float x = contentMiddle + item->object().position.x;
        const bool isNear = x > left && x < right;
        if (isNear) {
            item->SetImage(load);
        } else {
            item->ReleaseTexture();
        }
        // The item keeps its place in the row, and costs nothing to draw or to search for a tap.
        for (Object* part : item->object().Children()) part->SetActive(isNear);
    }
}
