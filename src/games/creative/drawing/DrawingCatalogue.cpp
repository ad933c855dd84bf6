#include "games/creative/drawing/DrawingCatalogue.h"

#include "engine/assets/Assets.h"
#include "platform/Json.h"

namespace {

std::vector<DrawingCatalogue::Entry> ReadEntries(const Json& list) {
    std::vector<DrawingCatalogue::Entry> entries;
    for (const Json& entry : list)
        entries.push_back({Picture(TextAt(entry, "picture")), TextAt(entry, "file")});
    return entries;
}

}  // namespace

std::shared_ptr<Texture> DrawingCatalogue::Entry::Load() const {
    std::shared_ptr<Texture> texture = Texture::Decode(Assets::ReadText(file));
    if (!texture) throw std::runtime_error(file + " is no picture");
    return texture;
}

DrawingCatalogue DrawingCatalogue::Load() {
    const Json json = ParseJson(Assets::ReadText("data/drawing/catalogue.json"));
    return {ReadEntries(json.at("images")), ReadEntries(json.at("bigImages")),
            ReadEntries(json.at("stamps"))};
}
