// Scheduler: the per-frame updates and the timers of nodes.
//
// Owned by the director and driven by its step. Each pass runs the due timers, then the updates,
// in the order they were scheduled. Timers count like delays: elapsed is 0 on their first pass and
// a timer fires on the first pass at which elapsed reaches its delay (a repeating one keeps the
// remainder, so it does not drift). Entries of paused or not running nodes wait; entries added
// during a pass wait for the next one; entries removed during a pass are skipped. Frame thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    void step(float dt);

    // Drops every update and timer.
    void clear();

    // Called by Node.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    int scheduleTimer(Node* node, std::function<void()> fn, float interval, bool repeat);
    void unscheduleTimer(Node* node, int id);
    void unscheduleAllTimers(Node* node);
    std::size_t timerCount() const;
    std::size_t updateCount() const;

private:
    struct Timer {
        Node* node = nullptr; // null once unscheduled
        std::shared_ptr<const std::function<void()>> fn; // shared: firing copies no closure
        float interval = 0.0f;
        bool repeat = false;
        double elapsed = 0.0;
        bool fresh = true;
        int id = 0;
        std::uint64_t pass = 0;
    };
    struct Update {
        Node* node = nullptr; // null once unscheduled
        std::uint64_t pass = 0;
    };

    void runTimers(float dt);
    void runUpdates(float dt);
    void compact();

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    std::uint64_t pass_ = 0;
    int nextId_ = 1;
    bool stepping_ = false;
};

} // namespace engine
