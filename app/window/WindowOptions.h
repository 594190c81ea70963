#pragma once
// How the program's window opens: its size, the emulated safe area, and the screenshot run.

#include <array>
#include <optional>
#include <string>

namespace app {

struct WindowOptions {
    std::string title = "Breezeway";
    // In screen points; portrait like a phone.
    int width = 540;
    int height = 960;
    // x, y, width, height in points of the window at its opening size, from its lower-left
    // corner: the part not covered by an emulated notch. It keeps its distances to the
    // window's edges when the window is resized.
    std::optional<std::array<int, 4>> safeArea;
    // When set, `frames` frames are run at a fixed step of 1/60 s in a hidden window, the last
    // one is drawn and written to this PNG file and the window closes.
    std::string screenshotFile;
    int frames = 120;
    bool vsync = true;
};

}  // namespace app
