/*
 * Reads the catalogue's JSON into three lists that pair a picture with a file name. The order of
 * each JSON array is kept, and the menu and the stamp tray follow it.
 */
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

DrawingCatalogue DrawingCatalogue::Load() {
    const Json json = ParseJson(Assets::ReadText("data/drawing/catalogue.json"));
    return {ReadEntries(json.at("images")), ReadEntries(json.at("bigImages")),
            ReadEntries(json.at("stamps"))};
}
