/*
 * Turns a settings text into a map that Get and Link then look up, so a lookup never goes back to
 * the file. Load only adds the reading of the file to Parse, and treats a missing one as an error.
 */
#include "platform/Config.h"

#include "platform/Encoding.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <sstream>

Config Config::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw std::runtime_error(fmt::format("The settings file {} does not exist", file.string()));
    return Parse(*text);
}

Config Config::Parse(std::string_view text) {
    Config config;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Blank lines and comments count too, so the number in the error is the one an editor
        // shows.
        ++number;
        const std::string_view line = Encoding::Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first equals sign divides, so "a = b=c" gives the key "a" the value "b=c".
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0)
            throw std::runtime_error(
                fmt::format("Line {} of the settings file is not \"key = value\"", number));
        // A key that comes twice keeps its last value.
        config.values[std::string(Encoding::Trim(line.substr(0, equals)))] =
            Encoding::Trim(line.substr(equals + 1));
    }
    return config;
}

std::string Config::Get(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

std::string Config::Link(std::string_view name, std::string_view fallback) const {
    return Get(fmt::format("link.{}", name), fallback);
}
