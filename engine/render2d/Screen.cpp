/*
 * Holds one process-wide frame size; SetSize stores 1 for a zero or negative side.
 */
#include "engine/render2d/Screen.h"

namespace {
int g_width = 540;
int g_height = 960;
}

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
}
float Screen::dpi() { return 160.0f; }
