// SyncedStore: a flush, then the copy into IndexedDB.
#include "web/SyncedStore.h"

#include "web/PageCalls.h"

namespace web {

void SyncedStore::flush()
{
    file_->flush();
    syncStore();
}

} // namespace web
