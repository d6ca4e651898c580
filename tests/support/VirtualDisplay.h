// VirtualDisplay: an X server of the test's own (Xvfb) on a display number no other server has, with
// one screen of the given size, stopped with the object. Meanwhile DISPLAY points at it and SDL
// uses its X11 driver. A test that finds running() false skips.
#pragma once

#include <string>
#include <sys/types.h>

namespace test {

class VirtualDisplay {
public:
    // screen: WIDTHxHEIGHTxDEPTH, as Xvfb takes it.
    explicit VirtualDisplay(std::string screen = "640x480x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return ready_; }

private:
    void launch();

    std::string screen_;
    pid_t pid_ = 0;
    bool ready_ = false;
};

} // namespace test
