#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kuvo::Localization::AWS {

using Labels = std::vector<std::string>;

// Where one pack lies in the store, and what its bytes must come to.
struct PackLocation {
    std::string file;
    std::int64_t size = 0;
    std::string sha256;  // Lower-case hexadecimal.
    Labels labels;
    std::string language;  // Of a pack of speech.
    std::string asset;     // The name of the one file that any other pack is.

    bool Matches(std::string_view bytes) const;
};

// What a content store offers.
struct PackCatalogue {
    // Nothing for a text that is no catalogue, or that has an entry we could not safely act on.
    static std::optional<PackCatalogue> Parse(std::string_view text);

    // The packs that carry every one of the labels.
    std::vector<PackLocation> Find(const Labels& labels) const;

    std::vector<PackLocation> packs;
};

}  // namespace Kuvo::Localization::AWS
