#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace StandIn {

// The stand-in's SQLite file. Values reach it only as bound parameters, and come back as text.
// Failures throw std::runtime_error.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::string_view, int64_t>>;
    using Row = std::vector<std::string>;

    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Creates the tables that are missing.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    // The first column of the first row.
    std::optional<std::string> Value(const char* sql, Parameters parameters = {});
    // How many statements have run, as a measure of the work that a request took.
    int64_t StatementsRun() const { return statementsRun; }

private:
    std::shared_ptr<sqlite3> connection;
    int64_t statementsRun = 0;
};

}  // namespace StandIn
