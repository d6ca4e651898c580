// NoSpaceLeft: a layer over SQLite's default file system whose files pass every call through,
// except writes while the disk is full.
#include "NoSpaceLeft.h"

#include <sqlite3.h>

namespace test {
namespace {

// Our file: its methods, then the system's own file, which SQLite sized for us (szOsFile).
struct LayeredFile {
    // Must stay the first member: SQLite only knows the sqlite3_file pointer, and the casts here
    // rely on both structs starting at the same address.
    sqlite3_file base;
    // Points into the same block of memory, just behind this struct, so it is never freed by
    // itself.
    sqlite3_file* system;
};

// Null until the first NoSpaceLeft is built, then kept for the rest of the process.
sqlite3_vfs* systemVfs = nullptr;
// One switch for every layered file, read at each write, which is why files opened earlier start
// writing again when it is cleared.
bool diskFull = false;

sqlite3_file* inner(sqlite3_file* file)
{
    return reinterpret_cast<LayeredFile*>(file)->system;
}

// The entries are positional and must follow the order of SQLite's struct. Version 3 announces the
// shared memory and fetch methods too, so the system's file has to provide them for the forwarding
// to work.
const sqlite3_io_methods layeredMethods = {
    3,
    [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); },
    [](sqlite3_file* f, void* to, int amount, sqlite3_int64 at) {
        return inner(f)->pMethods->xRead(inner(f), to, amount, at);
    },
    [](sqlite3_file* f, const void* from, int amount, sqlite3_int64 at) {
        // The refusal comes before the system's file is touched, so its content stays as it was.
        return diskFull ? SQLITE_FULL : inner(f)->pMethods->xWrite(inner(f), from, amount, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); },
    [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); },
    [](sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); },
    [](sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); },
    [](sqlite3_file* f, int* held) { return inner(f)->pMethods->xCheckReservedLock(inner(f), held); },
    [](sqlite3_file* f, int op, void* argument) { return inner(f)->pMethods->xFileControl(inner(f), op, argument); },
    [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); },
    [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
        return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, at);
    },
    [](sqlite3_file* f, int offset, int count, int flags) {
        return inner(f)->pMethods->xShmLock(inner(f), offset, count, flags);
    },
    [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); },
    [](sqlite3_file* f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 at, int amount, void** to) {
        return inner(f)->pMethods->xFetch(inner(f), at, amount, to);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* from) { return inner(f)->pMethods->xUnfetch(inner(f), at, from); },
};

int openLayered(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags)
{
    auto* layered = reinterpret_cast<LayeredFile*>(file);
    // The first byte after our struct; the enlarged szOsFile set in the constructor reserves this
    // room.
    layered->system = reinterpret_cast<sqlite3_file*>(layered + 1);
    int result = systemVfs->xOpen(systemVfs, name, layered->system, flags, openedFlags);
    // SQLite calls xClose after a failed open if pMethods is set, so ours must be null exactly
    // when the system's is.
    layered->base.pMethods = layered->system->pMethods != nullptr ? &layeredMethods : nullptr;
    return result;
}

// Static because SQLite keeps the pointer it is given and links its list through this object.
sqlite3_vfs layeredVfs;

} // namespace

NoSpaceLeft::NoSpaceLeft()
{
    // Done once. The layer stays registered after the destructor, and copying over it again would
    // overwrite its link in SQLite's list.
    if (systemVfs == nullptr) {
        systemVfs = sqlite3_vfs_find(nullptr);
        // Calls that are not replaced below, such as deleting a file, go straight to the system's
        // functions.
        layeredVfs = *systemVfs;
        layeredVfs.zName = "no-space-left";
        layeredVfs.szOsFile = static_cast<int>(sizeof(LayeredFile)) + systemVfs->szOsFile;
        layeredVfs.xOpen = openLayered;
        layeredVfs.pNext = nullptr;
    }
    // The 1 makes the layer the default, so databases opened without naming a file system get it.
    sqlite3_vfs_register(&layeredVfs, 1);
    diskFull = true;
}

NoSpaceLeft::~NoSpaceLeft()
{
    diskFull = false;
    sqlite3_vfs_register(systemVfs, 1);
}

} // namespace test
