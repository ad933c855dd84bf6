#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

// A program's "--name value" options and "--name" switches.
class CommandLine {
public:
    // Throws std::runtime_error, with a line fit to show, for anything not among the names.
    CommandLine(std::span<char*> arguments, const std::set<std::string>& options,
                const std::set<std::string>& switches = {});

    bool Has(const std::string& name) const { return given.contains(name); }
    std::string Get(const std::string& name, const std::string& fallback = {}) const;

private:
    std::map<std::string, std::string> given;
};
