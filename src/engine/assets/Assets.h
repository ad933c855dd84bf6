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
void SetSpeechLanguage(const std::string& code);
const std::string& SpeechLanguage();


struct ClipFile {
    std::filesystem::path file;
    float seconds = 0;
    std::string words;
};

// Makes a downloaded spoken clip known.
void MountSpeech(const std::string& language, const std::string& key, ClipFile clip);

// Frees the rasterised pictures that nothing shows.
void ReleaseUnused();

}  // namespace Assets
