#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// A statement's text. Only a literal converts to it, so nothing from outside can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// The server's SQLite file, for any thread. A write that has returned survives the end of the process.
/// Failures throw.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// A row's columns as text; NULL is empty.
    struct Row : std::vector<std::string> {
        std::int64_t number(std::size_t column) const { return std::stoll(at(column)); }
    };

    /// Makes the file, for its owner only, and its tables. A damaged file is set aside first.
    Database(const std::filesystem::path& file, std::chrono::sys_seconds now);

    /// Runs one statement, whole or not at all, and gives its first row.
    std::optional<Row> run(Sql sql, Values values = {});
    /// The same, with all its rows.
    std::vector<Row> rows(Sql sql, Values values = {});

private:
    void check(int code) const;
    std::vector<Row> execute(Sql sql, Values values, std::size_t rowsKept);

    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace server
