#pragma once

// The size of the frame being drawn, in pixels (the window's drawable size, or the headless
// backend's frame). 540 x 960 until a backend says otherwise.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
    static float dpi();
};
