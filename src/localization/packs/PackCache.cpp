/*
 * Keeps packs and the catalogue as files in one folder. A pack has to match its catalogue entry
 * both before it is written and when it is read back; otherwise it is refused or deleted.
 * ListAssets describes clips as byte ranges of the pack's file and does not copy their sound.
 * Opening the catalogue also clears out packs that it does not list.
 */
#include "localization/packs/PackCache.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace Kuvo::Localization::AWS {
namespace {

namespace fs = std::filesystem;

constexpr const char* CATALOGUE_FILE = "catalogue.json";
// Some thousand packs of a few hundred bytes each, many times over.
constexpr std::uintmax_t LARGEST_CATALOGUE = 8 << 20;

// Empty for a file that is missing, cannot be read, or is larger than `limit`; such a one is set aside.
std::string ReadOrEmpty(const fs::path& path, std::uintmax_t limit) {
    try {
        return Files::Read(path, limit).value_or("");
    } catch (const Files::TooLarge& error) {
        Log::Error("LOCALIZATION AWS {} was set aside.", error.what());
        Files::SetAside(path);
    } catch (const std::system_error&) {
    }
    return "";
}

}  // namespace

bool PackCache::Holds(const PackLocation& pack) const {
    // Only the size is compared here; Open checks the content. For a missing file file_size gives
    // the largest unsigned value, which no size from zero up can equal.
    std::error_code absent;
    return fs::file_size(PathOf(pack), absent) == static_cast<std::uintmax_t>(pack.size);
}

std::optional<ContentAssets> PackCache::Open(const PackLocation& pack) const {
    // One that is larger than the catalogue says is not the pack, and is never read.
    std::string bytes;
    // A negative size would turn into a huge limit when made unsigned, so it is raised to 0 first.
    // A failed read leaves bytes empty and goes on to the match below.
    try {
        bytes = Files::Read(PathOf(pack), static_cast<std::uintmax_t>(std::max<std::int64_t>(pack.size, 0)))
                    .value_or("");
    } catch (const std::runtime_error&) {
    }
    if (pack.Matches(bytes)) return ListAssets(pack, bytes);
    // The file may not exist at all; with an error code, remove does not throw for that or for a
    // failure.
    std::error_code absent;
    fs::remove(PathOf(pack), absent);
    return std::nullopt;
}

ContentAssets PackCache::Keep(const PackLocation& pack, std::string_view bytes) const {
    if (!pack.Matches(bytes)) throw std::runtime_error("its size or hash is not the catalogue's");
    // Listed before anything is written, so that a pack with a bad table throws here and leaves no
    // file behind.
    ContentAssets assets = ListAssets(pack, bytes);
    fs::create_directories(folder);
    Files::WriteAtomically(PathOf(pack), bytes);
    return assets;
}

ContentAssets PackCache::ListAssets(const PackLocation& pack, std::string_view bytes) const {
    // Without a language the pack is one plain file, and its single asset refers to the whole of
    // it.
    if (pack.language.empty()) return {{.name = pack.asset, .source = {PathOf(pack)}}};
    const std::string_view table = bytes.substr(0, bytes.find('\n'));
    // Clips lie back to back after the table's line break. With a table of 40 bytes the first
    // starts at 41, and if it has 100 bytes the next starts at 141.
    std::int64_t offset = std::ssize(table) + 1;
    ContentAssets assets;
    for (const Json& row : ParseJson(table)) {
        const std::int64_t size = row.at(1);
        // Compared with the room that is left, because offset + size could overflow. At offset 141
        // in a pack of 200 bytes, a clip of 59 fits and one of 60 throws.
        if (size <= 0 || size > pack.size - offset) throw std::runtime_error("a clip lies outside it");
        assets.push_back({row.at(0), pack.language, {PathOf(pack), row.at(2), row.at(3), offset, size}});
        offset += size;
    }
    return assets;
}

std::optional<PackCatalogue> PackCache::OpenCatalogue() const {
    const auto catalogue = PackCatalogue::Parse(ReadOrEmpty(folder / CATALOGUE_FILE, LARGEST_CATALOGUE));
    // Without a catalogue nothing shows which packs are out of date, so none are removed.
    if (!catalogue) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& path : fs::directory_iterator(folder, ignored)) {
        const auto isListed = [&](const PackLocation& pack) { return PathOf(pack) == path; };
        if (path.extension() == ".pack" && std::ranges::none_of(catalogue->packs, isListed))
            fs::remove(path, ignored);
    }
    return catalogue;
}

// A file system error is logged and goes no further, since the caller does not wait for this job.
// An unchanged text is not written again.
void PackCache::KeepCatalogue(std::string_view text) const {
    try {
        fs::create_directories(folder);
        if (ReadOrEmpty(folder / CATALOGUE_FILE, LARGEST_CATALOGUE) != text)
            Files::WriteAtomically(folder / CATALOGUE_FILE, text);
    } catch (const std::system_error& error) {
        Log::Error("LOCALIZATION AWS The catalogue was not saved: {}", error.what());
    }
}

}  // namespace Kuvo::Localization::AWS
