#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

// A program's "--name value" options, "--name" switches and, where it takes them, plain words.
class CommandLine {
public:
    // Throws std::runtime_error, with a line fit to show, for anything not among the names, and for a plain
    // word unless `takesPlainWords`.
    CommandLine(std::span<char*> arguments, const std::set<std::string>& options,
                const std::set<std::string>& switches = {}, bool takesPlainWords = false);

    bool Has(const std::string& name) const { return given.contains(name); }
    std::string Get(const std::string& name, const std::string& fallback = {}) const;
    // In the order given.
    const std::vector<std::string>& PlainWords() const { return plainWords; }

private:
    std::map<std::string, std::string> given;
    std::vector<std::string> plainWords;
};
