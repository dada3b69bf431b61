/*
 * Holds the keyboard, mouse, text and touch state that game code polls during a frame. The Feed
 * and Pointer functions write it as events arrive, and the getters only read it. Held state lasts
 * until a release, while the down and up flags, scroll and text gather until EndFrame clears them.
 * Events must therefore be fed before the step that should see them.
 */
#include "engine/input/Input.h"

#include <array>
#include <algorithm>

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
std::array<bool, kKeys> g_held{}, g_down{}, g_up{};
std::array<bool, 3> g_mouseHeld{}, g_mouseDown{}, g_mouseUp{};
Vector2 g_mouse;
Vector2 g_scroll;
std::string g_text;
std::vector<Touch> g_touches;

// Clamping keeps any key value inside the arrays; values out of range share the first or last
// slot.
int Index(KeyCode k) { return std::clamp(static_cast<int>(k), 0, kKeys - 1); }
}  // namespace

bool Input::mouseAsTouch = true;

bool Input::GetKeyDown(KeyCode key) { return g_down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return g_held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return g_up[Index(key)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && g_mouseDown[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && g_mouseHeld[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && g_mouseUp[b]; }
Vector2 Input::mousePosition() { return g_mouse; }
Vector2 Input::mouseScrollDelta() { return g_scroll; }
int Input::touchCount() { return static_cast<int>(g_touches.size()); }
Touch Input::GetTouch(int i) { return i >= 0 && i < touchCount() ? g_touches[i] : Touch{}; }
const std::string& Input::inputString() { return g_text; }

void Input::FeedKey(KeyCode key, bool down) {
    int i = Index(key);
    if (down) {
        // Only a change of held state sets the flag, so a repeated press is not a new one. A press
        // and release between two frames leaves both down and up set with held false, so the tap
        // is still seen.
        if (!g_held[i]) g_down[i] = true;
        g_held[i] = true;
    } else {
        if (g_held[i]) g_up[i] = true;
        g_held[i] = false;
    }
}

void Input::FeedMouseButton(int b, bool down) {
    if (b < 0 || b >= 3) return;
    if (down) {
        if (!g_mouseHeld[b]) g_mouseDown[b] = true;
        g_mouseHeld[b] = true;
    } else {
        if (g_mouseHeld[b]) g_mouseUp[b] = true;
        g_mouseHeld[b] = false;
    }
}

void Input::FeedMouseMove(Vector2 pos) { g_mouse = pos; }
void Input::FeedScroll(Vector2 d) { g_scroll += d; }
void Input::FeedText(const std::string& utf8) { g_text += utf8; }

void Input::FeedTouch(int fingerId, Vector2 pos, TouchPhase phase) {
    for (auto& t : g_touches)
        if (t.fingerId == fingerId) {
            t.deltaPosition = pos - t.position;
            t.position = pos;
            // A touch that began this frame keeps Began until the frame has seen it.
            if (!(t.phase == TouchPhase::Began && phase == TouchPhase::Moved)) t.phase = phase;
            return;
        }
    // An unknown finger starts a new entry in whatever phase it was fed, with no movement.
    g_touches.push_back({fingerId, pos, {}, phase});
}

void Input::PointerDown(Vector2 pos) {
    FeedMouseMove(pos);
    FeedMouseButton(0, true);
    if (mouseAsTouch) FeedTouch(0, pos, TouchPhase::Began);
}

void Input::PointerMove(Vector2 pos) {
    FeedMouseMove(pos);
    // Movement counts as touch only while the left button is held; otherwise hovering would create
    // a touch.
    if (mouseAsTouch && g_mouseHeld[0]) FeedTouch(0, pos, TouchPhase::Moved);
}

void Input::PointerUp(Vector2 pos) {
    FeedMouseMove(pos);
    FeedMouseButton(0, false);
    if (mouseAsTouch) FeedTouch(0, pos, TouchPhase::Ended);
}

void Input::EndFrame() {
    g_down.fill(false);
    g_up.fill(false);
    g_mouseDown.fill(false);
    g_mouseUp.fill(false);
    g_scroll = {};
    g_text.clear();
    // Finished touches stay readable for the frame in which they ended. They must go before the
    // loop below, which would turn them into Stationary ones that never leave.
    std::erase_if(g_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : g_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::Reset() {
    g_held.fill(false);
    g_mouseHeld.fill(false);
    g_touches.clear();
    g_mouse = {};
    // EndFrame clears the remaining per-frame state: the down and up flags, scroll and text.
    EndFrame();
}
