#pragma once

#include "localization/packs/ContentAsset.h"
#include "localization/packs/PackCatalogue.h"

namespace Kuvo::Localization::AWS {

// The downloaded packs on the disc, usable from any thread. A pack is kept whole under its hash, so no
// name that a store chooses ever becomes a path.
class PackCache {
public:
    explicit PackCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Holds(const PackLocation& pack) const;
    // Nothing when the pack is absent or damaged; a damaged one is dropped, to be fetched again.
    std::optional<ContentAssets> Open(const PackLocation& pack) const;
    // Keeps the bytes only if they are the pack. Throws, with the reason, when not or when the disc is full.
    ContentAssets Keep(const PackLocation& pack, std::string_view bytes) const;

    // The catalogue last seen. Packs that it no longer lists are deleted.
    std::optional<PackCatalogue> OpenCatalogue() const;
    void KeepCatalogue(std::string_view text) const;

private:
    std::filesystem::path PathOf(const PackLocation& pack) const { return folder / (pack.sha256 + ".pack"); }
    ContentAssets ListAssets(const PackLocation& pack, std::string_view bytes) const;

    std::filesystem::path folder;
};

}  // namespace Kuvo::Localization::AWS
