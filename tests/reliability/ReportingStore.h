// ReportingStore: a store that passes everything to another one and, around every flush, writes
// the saved progress it is about to make durable (and then has made durable) to a file descriptor,
// so that a parent process can tell what a killed child had saved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ForwardingStore.h"

// The progress keys as one fixed-size record; one write() of it is atomic on a pipe.
struct ProgressRecord
{
    enum Phase : std::int32_t { BeforeFlush = 1, AfterFlush = 2 };
    // Levels 1 to this have their "<level>LevelStar" key in the record.
    static constexpr int starLevels = 50;

    std::int32_t phase = 0;
    // Whether a level complete overlay was crediting coins at the time.
    std::int32_t crediting = 0;
    std::int32_t reachLevel = 0;
    std::int32_t totalCoins = 0;
    std::array<std::int32_t, starLevels + 1> stars{};

    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
};

// "ReachLevel", "TotalCoins" and the star keys as the store reads them now (phase and crediting 0).
ProgressRecord readProgress(const engine::Store& store);

class ReportingStore : public ForwardingStore
{
public:
    // `inner` stays the caller's; records go to `fd`, with `crediting` asked at each flush.
    ReportingStore(engine::Store& inner, int fd, std::function<bool()> crediting);

    void flush() override;

private:
    void report(ProgressRecord::Phase phase);

    int fd_;
    std::function<bool()> crediting_;
};
