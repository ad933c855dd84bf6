/*
 * Declares the lookup tables behind pictures, sounds and speech. Lookups return pointers into the
 * maps, or null, and copy nothing.
 */
#pragma once

#include <set>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

// The engine's tables of what the content holds. A failed lookup is logged as a problem, once.
class AssetIndex {
public:
    struct PictureFile {
        std::string file;
        // In pixels, and of the whole file, even when one element of it was asked for.
        Vec2 size;
    };

    explicit AssetIndex(std::filesystem::path contentFolder);

    static AssetIndex* Current();  // Null without an engine.

    const PictureFile* FindPicture(std::string_view name) const;
    const Assets::ClipFile* FindSound(const std::string& name) const;
    // The pointer lasts until ReadSpeech replaces the table. Mounting other clips leaves it valid,
    // but mounting the same key changes the clip it points to.
    const Assets::ClipFile* FindSpeech(const std::string& key) const;
    void ReadSpeech(const std::string& code, bool builtInOnly);
    void MountSpeech(const std::string& key, Assets::ClipFile clip) { speech[key] = std::move(clip); }
    void ReportMissing(std::string_view kind, std::string_view name);

    const std::filesystem::path folder;
    std::string language;

private:
    using ClipTable = std::unordered_map<std::string, Assets::ClipFile>;

    ClipTable ReadClips(const std::string& table) const;

    std::unordered_map<std::string, PictureFile> pictures;
    ClipTable sounds;
    ClipTable speech;
    // The full texts of the problems logged so far.
    std::set<std::string> reported;
};
