#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The deployment's settings: `key = value` lines with `#` comments. kuvo.example.conf lists the keys.
class Config {
public:
    Config() = default;
    // Both throw std::runtime_error with a line fit to show: a mistyped file must not pass for an empty one.
    static Config Load(const std::filesystem::path& file);
    static Config Parse(std::string_view text);

    bool Has(std::string_view key) const { return values.contains(key); }
    std::string Get(std::string_view key, std::string_view fallback = {}) const;

    // The address of an outside link, which is the setting "link.<name>".
    std::string Link(std::string_view name, std::string_view fallback = {}) const;

    const auto& All() const { return values; }

private:
    std::map<std::string, std::string, std::less<>> values;
};
