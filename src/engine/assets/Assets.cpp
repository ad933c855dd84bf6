/*
 * Offers the content as free functions, most of which forward to the current AssetIndex. Text
 * files are read straight from disk at each call, with no cache between.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetIndex.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/RasterCache.h"

namespace Assets {
namespace {

AssetIndex& Index() {
    // Turns a call made too early or too late into a clear error instead of a null dereference.
    if (!AssetIndex::Current()) throw std::logic_error("content was asked for while no Engine exists");
    return *AssetIndex::Current();
}

}  // namespace

const std::filesystem::path& Folder() {
    return Index().folder;
}

std::optional<std::string> TryReadText(std::string_view path) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream file(Folder() / path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file sets only the fail state of `text`, so the result is still an empty string,
    // not nullopt.
    text << file.rdbuf();
    return std::move(text).str();
}

std::string ReadText(std::string_view path) {
    if (auto text = TryReadText(path)) return std::move(*text);
    throw std::runtime_error("missing content file " + std::string(path));
}

void SetSpeechLanguage(const std::string& code, bool builtInOnly) {
    Index().ReadSpeech(code, builtInOnly);
}

const std::string& SpeechLanguage() {
    return Index().language;
}

void MountSpeech(const std::string& key, ClipFile clip) {
    Index().MountSpeech(key, std::move(clip));
}

void ReleaseUnused(float since) {
    Fonts::ReleaseUnused();
    PerRun<RasterCache>().ReleaseUnused(since);
}

}  // namespace Assets
