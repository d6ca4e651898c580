// StoreSnapshot: the database file with its write-ahead log applied, in memory.
#include "engine/platform/StoreSnapshot.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// A store is a few pages; a file far beyond that is not read into memory.
constexpr std::size_t largestFile = 64u << 20;
constexpr std::size_t walHeaderSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::uint32_t walMagic = 0x377f0682; // the low bit set: checksums of big-endian words
// A writer that checkpoints and starts a new log while the files are read changes the log; the
// reading is then done again, this many times at most.
constexpr int readAttempts = 3;

// The whole file; empty for a file that does not exist; nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path, std::string& problem)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::string();
        }
        problem = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > largestFile) {
            problem = got < 0 ? "cannot read " + path + ": " + std::strerror(errno) : path + " is too large for a store";
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

std::uint32_t littleEndian32(const std::string& bytes, std::size_t at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | std::uint32_t{b[0]};
}

// The log's running checksum over `size` bytes (a multiple of 8) from `at`, continuing `sum`.
struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    friend bool operator==(const Checksum&, const Checksum&) = default;
};

Checksum addToChecksum(Checksum sum, const std::string& bytes, std::size_t at, std::size_t size, bool bigEndian)
{
    for (std::size_t i = at; i < at + size; i += 8) {
        std::uint32_t a = bigEndian ? bigEndian32(bytes, i) : littleEndian32(bytes, i);
        std::uint32_t b = bigEndian ? bigEndian32(bytes, i + 4) : littleEndian32(bytes, i + 4);
        sum.first += a + sum.second;
        sum.second += b + sum.first;
    }
    return sum;
}

bool validPageSize(std::uint32_t size)
{
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The database's page size from its header (1 stands for 65536); 0 when the file has none.
std::uint32_t databasePageSize(const std::string& database)
{
    if (database.size() < 100) {
        return 0;
    }
    std::uint32_t size = static_cast<unsigned char>(database[16]) << 8 | static_cast<unsigned char>(database[17]);
    return size == 1 ? 65536 : size;
}

// Writes the log's committed frames into the database image. A log that does not belong to the
// file (another page size, a broken header) holds nothing committed for it, as SQLite finds too.
void applyLog(std::string& database, const std::string& log)
{
    if (log.size() < walHeaderSize) {
        return;
    }
    std::uint32_t magic = bigEndian32(log, 0);
    std::uint32_t pageSize = bigEndian32(log, 8);
    std::uint32_t ownPageSize = databasePageSize(database);
    if ((magic & ~1u) != walMagic || !validPageSize(pageSize) || (ownPageSize != 0 && ownPageSize != pageSize)) {
        return;
    }
    bool bigEndian = (magic & 1u) != 0;
    Checksum sum = addToChecksum({}, log, 0, 24, bigEndian);
    if (sum != Checksum{bigEndian32(log, 24), bigEndian32(log, 28)}) {
        return;
    }
    std::uint32_t salt1 = bigEndian32(log, 16);
    std::uint32_t salt2 = bigEndian32(log, 20);

    // The valid frames in order; those after the last commit are not part of the file yet.
    std::string pending = database;
    for (std::size_t at = walHeaderSize; at + frameHeaderSize + pageSize <= log.size();
         at += frameHeaderSize + pageSize) {
        std::uint32_t page = bigEndian32(log, at);
        std::uint32_t pagesAfterCommit = bigEndian32(log, at + 4);
        if (page == 0 || bigEndian32(log, at + 8) != salt1 || bigEndian32(log, at + 12) != salt2) {
            break;
        }
        sum = addToChecksum(sum, log, at, 8, bigEndian);
        sum = addToChecksum(sum, log, at + frameHeaderSize, pageSize, bigEndian);
        if (sum != Checksum{bigEndian32(log, at + 16), bigEndian32(log, at + 20)}) {
            break;
        }
        std::size_t offset = static_cast<std::size_t>(page - 1) * pageSize;
        if (offset + pageSize > largestFile || std::size_t{pagesAfterCommit} * pageSize > largestFile) {
            break; // no store is that large
        }
        if (pending.size() < offset + pageSize) {
            pending.resize(offset + pageSize, '\0');
        }
        pending.replace(offset, pageSize, log, at + frameHeaderSize, pageSize);
        if (pagesAfterCommit != 0) {
            pending.resize(static_cast<std::size_t>(pagesAfterCommit) * pageSize, '\0');
            database = pending;
        }
    }
}

} // namespace

sqlite3* openSnapshot(const std::string& path, std::string& problem)
{
    std::optional<std::string> database;
    std::optional<std::string> log = readAll(path + "-wal", problem);
    for (int attempt = 0; log && attempt < readAttempts; ++attempt) {
        database = readAll(path, problem);
        std::optional<std::string> logAgain = readAll(path + "-wal", problem);
        bool steady = logAgain == log;
        log = std::move(logAgain);
        if (!database || steady) {
            break;
        }
    }
    if (!database || !log) {
        return nullptr;
    }
    applyLog(*database, *log);
    if (database->size() >= 100) {
        // The image is a plain database now: header versions 1 (rollback journal), not 2 (log).
        (*database)[18] = 1;
        (*database)[19] = 1;
    }

    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = memory ? sqlite3_errmsg(memory) : "out of memory";
        sqlite3_close(memory);
        return nullptr;
    }
    if (database->empty()) {
        return memory;
    }
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(database->size()));
    if (bytes == nullptr) {
        problem = "out of memory";
        sqlite3_close(memory);
        return nullptr;
    }
    std::memcpy(bytes, database->data(), database->size());
    auto size = static_cast<sqlite3_int64>(database->size());
    if (sqlite3_deserialize(memory, "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        problem = sqlite3_errmsg(memory);
        sqlite3_close(memory);
        return nullptr;
    }
    return memory;
}

} // namespace engine
