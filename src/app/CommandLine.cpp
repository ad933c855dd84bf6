/*
 * Sorts the arguments in one pass into a map of options and switches and a list of plain words.
 */
#include "app/CommandLine.h"

#include <stdexcept>

CommandLine::CommandLine(std::span<char*> arguments, const std::set<std::string>& options,
                         const std::set<std::string>& switches, bool takesPlainWords) {
    // Index 0 is the program's own name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (switches.contains(name)) {
            given[name] = "";
        } else if (takesPlainWords && !name.starts_with('-')) {
            plainWords.push_back(name);
        } else if (!options.contains(name)) {
            throw std::runtime_error("unknown option " + name);
        } else if (++i == arguments.size()) {
            throw std::runtime_error(name + " needs a value");
        } else {
            // The value is taken as it stands, even with a leading dash: "--data --link" stores
            // "--link" under "--data".
            given[name] = arguments[i];
        }
    }
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    return Has(name) ? given.at(name) : fallback;
}
