#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

    // Creates the tables that are missing. A file that is no database is set aside.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    // The first column of the first row.
    std::optional<std::string> Value(const char* sql, Parameters parameters = {});

private:
    int Open(const std::filesystem::path& file);

    std::shared_ptr<sqlite3> connection;
};

}  // namespace StandIn
