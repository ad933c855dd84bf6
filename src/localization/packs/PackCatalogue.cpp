/*
 * Reads a store's catalogue from JSON, finds the packs that carry given labels and checks bytes
 * against an entry. Parsing is all or nothing: one malformed or unsound entry rejects the whole
 * catalogue.
 */
#include "localization/packs/PackCatalogue.h"

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace Kuvo::Localization::AWS {
namespace {

constexpr std::size_t HASH_DIGITS = 64;

// PackCache makes a file name of the hash, so limiting it to 64 lower-case hexadecimal digits also
// keeps separators and dots out of that path.
bool IsSound(const PackLocation& pack) {
    return Files::IsPlainName(pack.file) && pack.size > 0 && pack.sha256.size() == HASH_DIGITS &&
           pack.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

bool PackLocation::Matches(std::string_view bytes) const {
    return std::ssize(bytes) == size && Crypto::Sha256Hex(bytes) == sha256;
}

std::optional<PackCatalogue> PackCatalogue::Parse(std::string_view text) {
    PackCatalogue catalogue;
    try {
        // The first four fields are required and throw when absent; language and asset fall back
        // to empty.
        for (const Json& entry : TryParseJson(text).at("packs").get<std::vector<Json>>()) {
            catalogue.packs.push_back({entry.at("file"), entry.at("size"), entry.at("sha256"),
                                       entry.at("labels"), entry.value("language", ""),
                                       entry.value("asset", "")});
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return std::ranges::all_of(catalogue.packs, IsSound) ? std::optional(catalogue) : std::nullopt;
}

std::vector<PackLocation> PackCatalogue::Find(const Labels& labels) const {
    std::vector<PackLocation> found;
    std::ranges::copy_if(packs, std::back_inserter(found), [&](const PackLocation& pack) {
        // With no labels every pack matches.
        return std::ranges::all_of(
            labels, [&](const auto& label) { return std::ranges::count(pack.labels, label) > 0; });
    });
    return found;
}

}  // namespace Kuvo::Localization::AWS
