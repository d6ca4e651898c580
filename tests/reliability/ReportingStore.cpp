// ReportingStore: the flush reported before and after it reaches the inner store.
#include "ReportingStore.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

// Turns the saved progress into a fixed-size record and sends one before and one after each flush.
// A reader whose last record is a BeforeFlush therefore knows that the flush was not reported as
// finished.
ProgressRecord readProgress(const engine::Store& store)
{
    ProgressRecord record;
    record.reachLevel = store.getInt("ReachLevel");
    record.totalCoins = store.getInt("TotalCoins");
    for (int level = 1; level <= ProgressRecord::starLevels; ++level) {
        record.stars[level] = store.getInt(std::to_string(level) + "LevelStar");
    }
    return record;
}

ReportingStore::ReportingStore(engine::Store& inner, int fd, std::function<bool()> crediting)
    : ForwardingStore(inner), fd_(fd), crediting_(std::move(crediting))
{
}

void ReportingStore::flush()
{
    report(ProgressRecord::BeforeFlush);
    ForwardingStore::flush();
    report(ProgressRecord::AfterFlush);
}

void ReportingStore::report(ProgressRecord::Phase phase)
{
    // Reading goes through the forwarding getters to the inner store, so the record before a flush
    // holds the values that store returns at that moment.
    ProgressRecord record = readProgress(*this);
    record.phase = phase;
    record.crediting = crediting_() ? 1 : 0;
    if (::write(fd_, &record, sizeof record) != static_cast<ssize_t>(sizeof record)) {
        std::_Exit(3); // the parent has gone: nothing left to report to
    }
}
