/*
 * Builds one card of the gallery row and does its file work in the background. The card keeps its
 * path throughout but holds a thumbnail only between SetImage and ReleaseTexture, so the gallery
 * can call either on each pass. SaveToGallery reads the file afresh, since the thumbnail may be a
 * shrunken copy.
 */
#include "games/creative/common/ImageInGallery.h"

#include "framework/kit/Kit.h"
#include "games/creative/common/Pixels.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

constexpr const char* ALBUM = "KuvoDraws";
constexpr float RETRY_DELAY = 0.5f;

std::string ExportName() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::Calendar().time_since_epoch());
    return fmt::format("MyPicture{}.png", now.count() % 1000);
}

}  // namespace

ImageInGallery& ImageInGallery::Build(Object& parent, std::filesystem::path texturePath) {
    Object& root = parent.AddChild("item", {.size = {118, 124}});
    auto& item = root.Add<ImageInGallery>();
    item.texturePath = std::move(texturePath);
    item.openButton = Kit::Card(root, "SavedPicture", {.at = {0, 20}, .size = {118, 82}});
    item.image = Kit::Image(item.openButton->object(), {}, {.size = {-10, -10}, .stretch = {1, 1}});
    item.saveButton =
        Kit::RoundButton(root, "Export", Picture("ui/download"), {.at = {20, -44}}, Palette::NUMBERS);
    item.deleteButton =
        Kit::RoundButton(root, "Delete", Picture("ui/trash"), {.at = {-20, -44}}, Palette::CAPE);
    return item;
}

Task<> ImageInGallery::SetImage(PictureLoader load) {
    if (isLoading || image->picture) co_return;
    isLoading = true;
    try {
        // The closure holds copies of the loader and the path, so the work touches nothing of the
        // component. Shrinking happens there too, and only the small picture comes back.
        const auto thumbnail = co_await InBackground([load, path = texturePath] {
            const std::shared_ptr<Texture> whole = load(path);
            return whole ? Pixels::Thumbnail(*whole) : Picture();
        });
        if (thumbnail) {
            image->picture = thumbnail;
        } else {
            Log::Warning("ImageInGallery: {} is damaged and left out.", texturePath.filename().string());
            object().Destroy();
        }
    } catch (const std::system_error& error) {
        Log::Warning("ImageInGallery: {}", error.what());
    }
    // After a failed read the flag stays set for half a second, so a caller that asks on every
    // frame does not retry the file each time.
    if (!image->picture) co_await Seconds{RETRY_DELAY};
    isLoading = false;
}

Task<> ImageInGallery::SaveToGallery() {
    std::optional<std::string> png;
    try {
        png = co_await InBackground([path = texturePath] { return Files::Read(path); });
    } catch (const std::system_error& error) {
        Log::Error("ImageInGallery: {}", error.what());
    }
    // A read that threw or gave nothing leaves `png` empty, and then the device is not asked.
    if (!png || !Platform::Current().desktop->SaveToGallery(ALBUM, ExportName(), *png)) co_return;
    saveButton->object().FindBelow<Sprite>()->picture = Picture("ui/check");
    saveButton->object().Get<Shape>().color = Palette::WORLD;
}
