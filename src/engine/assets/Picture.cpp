/*
 * Binds a name to its source of pixels: the content, a texture or a raster. Only the content form
 * consults the index, and it stores the size at once.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/AssetIndex.h"
#include "engine/assets/Texture.h"
#include "engine/draw/Raster.h"

Picture::Picture(std::string pictureName) : name(std::move(pictureName)) {
    AssetIndex* index = AssetIndex::Current();
    if (!index || name.empty()) return;
    if (const auto* found = index->FindPicture(name)) {
        pixelSize = found->size;
    } else {
        // The name is kept all the same, so a missing picture still tests true, with a size of
        // zero.
        index->ReportMissing("picture", name);
    }
}

Picture::Picture(std::shared_ptr<Texture> texture, std::string name)
    : name(std::move(name)), texture(std::move(texture)) {}

Picture::Picture(std::shared_ptr<Raster> raster, std::string name)
    : name(std::move(name)), raster(std::move(raster)) {}

bool Picture::Exists(const std::string& name) {
    return AssetIndex::Current()->FindPicture(name) != nullptr;
}

Vec2 Picture::PixelSize() const {
    // Asked of the texture or raster itself; the stored size serves only content pictures.
    if (texture) return {texture->Width(), texture->Height()};
    return raster ? Vec2(raster->Width(), raster->Height()) : pixelSize;
}
