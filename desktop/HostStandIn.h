// HostStandIn: the desktop's stand-in for the host application's Java layer. It answers every
// static Java call the game makes: each is logged as `host: METHOD` (with ` ARG` for a string
// argument, e.g. `host: shareImage /path/Image_Save_42.png`); a rewarded video pays out after a
// wait when the run grants rewards by itself; the exit dialog ends the run when the run lets it.
// The bridge keeps the list of calls.
//
// Use: attach() it to the engine's in-process Java bridge, then call update() once a frame with
// the run's clock. Frame thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/StandInJavaBridge.h"

class HostStandIn {
public:
    struct Options {
        // Seconds after which an asked-for rewarded video pays out; none: only an explicit
        // reward call-back pays out (headless runs and tests).
        std::optional<double> rewardDelay{};
        // Called when the game asks for the exit dialog; empty: the dialog only logs.
        std::function<void()> exitDialog{};
    };

    explicit HostStandIn(Options options) : options_(std::move(options)) {}

    // Answers every method of the host's two classes on the bridge.
    void attach(engine::StandInJavaBridge& bridge);
    // Pays out a rewarded video that is due by `nowSeconds`.
    void update(double nowSeconds);

private:
    void answer(const engine::StandInJavaBridge::Call& call);

    Options options_;
    double now_ = 0;
    std::optional<double> rewardDue_;
};
