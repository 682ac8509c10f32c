/*
 * Opens the SQLite file and runs statements on it over one connection that all callers share. The
 * constructor first tests an existing file and renames it if damaged, then creates what is absent,
 * applies the schema and adds later columns and indexes. After that, `run` and `rows` both go
 * through `execute`, which holds the mutex from preparing a statement to its last step. Errors
 * from SQLite reach the caller as exceptions through `check`.
 */
#include "server/store/database.hpp"

#include "server/store/damaged_files.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>

namespace server {
namespace {

constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    PRAGMA busy_timeout = 2000;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        login_hash    TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        social_id     TEXT NOT NULL,
        name          TEXT NOT NULL,
        country       TEXT NOT NULL,
        phone         TEXT NOT NULL,
        platform      TEXT NOT NULL,
        referral_code TEXT NOT NULL,
        coins         INTEGER NOT NULL,
        wins          INTEGER NOT NULL DEFAULT 0,
        losses        INTEGER NOT NULL DEFAULT 0,
        level         INTEGER NOT NULL DEFAULT 1,
        picture       TEXT NOT NULL DEFAULT 'user',
        dice          INTEGER NOT NULL DEFAULT 0,
        owned_dice    TEXT NOT NULL DEFAULT '',
        push_token    TEXT NOT NULL DEFAULT '',
        is_blocked    INTEGER NOT NULL DEFAULT 0,
        next_spin     INTEGER NOT NULL DEFAULT 0,
        reward_day    INTEGER NOT NULL DEFAULT 0,
        reward_streak INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS tokens (
        hash    TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        serial  INTEGER NOT NULL DEFAULT 0
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS identities (
        id              TEXT PRIMARY KEY,
        name            TEXT NOT NULL UNIQUE COLLATE NOCASE,
        salt            TEXT NOT NULL,
        cost            INTEGER NOT NULL,
        passphrase_hash TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS proofs (
        hash     TEXT PRIMARY KEY,
        identity TEXT NOT NULL REFERENCES identities ON DELETE CASCADE,
        serial   INTEGER NOT NULL DEFAULT 0
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS losses (
        last_account INTEGER NOT NULL
    );
    COMMIT;
)";

// Parameters count from 1. SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so
// the text must outlive the statement.
int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // An empty view may have a null pointer, which SQLite would bind as NULL and a NOT NULL column
    // would refuse.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, because this call may convert the value, and the
        // length must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// A file that is merely busy or out of reach is not damaged.
bool isDamagedDatabase(const std::filesystem::path& file) {
    // SQLite takes an empty file for a new database and would find no fault in it.
    if (std::filesystem::file_size(file) == 0)
        return true;
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // Closing would otherwise write the log into a file that is to be kept as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A non-zero result stops `sqlite3_exec`, which then returns SQLITE_ABORT. That is how a
    // reported fault reaches the code below.
    const auto stopAtFault = [](void*, int, char** verdict, char**) -> int {
        return std::string_view(verdict[0]) != "ok";
    };
    const int code = sqlite3_exec(connection, "PRAGMA integrity_check(1)", stopAtFault, nullptr, nullptr);
    sqlite3_close(connection);
    // The plain error is what a scrambled format number gives.
    return code == SQLITE_ABORT || code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

// SQLite finds the log by the database's name plus a suffix, and the log may hold writes that the
// main file lacks. So both companions follow to the new name, as in x.unreadable-wal.
void setDatabaseAside(const std::filesystem::path& file) {
    const std::string target = setAside(file);
    for (const char* companion : {"-wal", "-shm"})
        if (std::filesystem::exists(file.native() + companion))
            std::filesystem::rename(file.native() + companion, target + companion);
}

} // namespace

Database::Database(const std::filesystem::path& file, std::chrono::sys_seconds now)
    : connection_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    // Tested before anything below opens or creates the file. Once a damaged one is renamed, the
    // path is free and the next block makes a new file there.
    const bool isLost = fs::exists(file) && isDamagedDatabase(file);
    if (isLost)
        setDatabaseAside(file);
    if (!fs::exists(file)) {
        fs::create_directories(file.parent_path());
        // Made here rather than by `sqlite3_open`, so that the permissions are narrow before any
        // data goes in. SQLite gives its companion files the same permissions.
        std::ofstream(file).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, since a failed open usually still gives a handle, which must be
    // closed and which holds the error message.
    connection_.reset(connection);
    check(code);
    check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    // Files of older builds do not number their secrets; theirs count as the oldest.
    if (!run("SELECT 1 FROM pragma_table_info('tokens') WHERE name = 'serial'"))
        run("ALTER TABLE tokens ADD COLUMN serial INTEGER NOT NULL DEFAULT 0");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a new column needs its own
    // step.
    if (!run("SELECT 1 FROM pragma_table_info('proofs') WHERE name = 'serial'"))
        run("ALTER TABLE proofs ADD COLUMN serial INTEGER NOT NULL DEFAULT 0");
    // The indexes name `serial`, so they must come after the columns are added.
    run("CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account, serial)");
    run("CREATE INDEX IF NOT EXISTS proofs_by_identity ON proofs (identity, serial)");
    // Few accounts are blocked, and the relay looks for those that it holds whenever the file changes.
    run("CREATE INDEX IF NOT EXISTS blocked_accounts ON accounts (id) WHERE is_blocked = 1");
    if (isLost) {
        // Players still hold the lost ids, so new ones start from a number that grows faster than accounts
        // do.
        const std::int64_t lastAccount = now.time_since_epoch() / std::chrono::seconds(10);
        // AUTOINCREMENT continues from this row: at 1,700,000,000 seconds it holds 170,000,000,
        // and the next account gets 170,000,001. A plain INSERT will do, as the new file has no
        // row for accounts yet.
        run("INSERT INTO sqlite_sequence VALUES ('accounts', ?)", {lastAccount});
        // Kept apart because `sqlite_sequence` moves on with each new account.
        run("INSERT INTO losses VALUES (?)", {lastAccount});
    }
}

// The message is that of the connection's latest failure, so call this straight after the call
// that gave the code.
void Database::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

// Nothing when the statement gives no row, as most writes do. Further rows are stepped through but
// dropped.
std::optional<Database::Row> Database::run(Sql sql, Values values) {
    std::vector<Row> first = execute(sql, values, 1);
    return first.empty() ? std::nullopt : std::optional(std::move(first.front()));
}

std::vector<Database::Row> Database::rows(Sql sql, Values values) {
    return execute(sql, values, SIZE_MAX);
}

std::vector<Database::Row> Database::execute(Sql sql, Values values, std::size_t rowsKept) {
    // The mutex is not recursive, so nothing called from here may run another statement.
    const std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled, so each call carries just one.
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    // Declared after the lock, so the statement is finalized before the mutex is released, also
    // when a check throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& value : values)
        check(bindValue(statement, ++index, value));

    // To the end, because a write with RETURNING is committed only there.
    std::vector<Row> kept;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        if (kept.size() < rowsKept)
            kept.push_back(readRow(statement));
    // The loop ends at SQLITE_DONE or at a failure; a failure throws and the rows kept so far are
    // lost.
    check(code);
    return kept;
}

} // namespace server
