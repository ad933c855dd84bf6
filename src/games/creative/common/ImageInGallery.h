#pragma once

#include <filesystem>

#include "engine/Game.h"
#include "engine/assets/Texture.h"

// Runs on the worker thread. Null means that the picture is damaged; it throws when it cannot be read.
using PictureLoader = std::function<std::shared_ptr<Texture>(const std::filesystem::path&)>;

// One saved picture in a gallery. It holds a thumbnail only while it is told to.
class ImageInGallery final : public Component {
public:
    static ImageInGallery& Build(Object& parent, std::filesystem::path texturePath);

    std::filesystem::path texturePath;
    Ref<Button> openButton;
    Ref<Button> saveButton;
    Ref<Button> deleteButton;

    // Does nothing while it has a thumbnail or awaits one. A damaged picture's item removes itself.
    Task<> SetImage(PictureLoader load);
    void ReleaseTexture() { image->picture = {}; }
    const Picture& Thumbnail() const { return image->picture; }

    // Copies the PNG into the device's pictures, and ticks the button when that worked.
    Task<> SaveToGallery();

private:
    Ref<Sprite> image;
    bool isLoading = false;
};
