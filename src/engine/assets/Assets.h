#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The built content, read-only.
namespace Assets {

const std::filesystem::path& Folder();

// `path` is relative to the content folder. ReadText throws when the file is missing.
std::optional<std::string> TryReadText(std::string_view path);
std::string ReadText(std::string_view path);

// Chooses the language in which Speech clips resolve, by its code ("en", "en-IN").
// With `builtInOnly`, clips that belong to packs are unknown until they are mounted.
void SetSpeechLanguage(const std::string& code, bool builtInOnly = false);
const std::string& SpeechLanguage();

struct ClipFile {
    std::filesystem::path file;
    float seconds = 0;
    std::string words;
    std::int64_t offset = 0;  // With `size`, the part of the file that is the clip; all of it for size 0.
    std::int64_t size = 0;
};

// Makes a downloaded spoken clip known, until the language is set again.
void MountSpeech(const std::string& key, ClipFile clip);

// Frees the rasterised pictures that nothing shows, those prefetched before `since` (game time), and the
// fonts' caches.
void ReleaseUnused(float since);

}  // namespace Assets
