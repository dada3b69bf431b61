#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"

enum class KeyCode {
    None, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow,
    Home, End, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftShift, RightShift, LeftControl, RightControl,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What the player did this frame, for code that polls. A backend (or a test) feeds events between
// frames; the frame reads them; the engine clears the "this frame" flags when the frame ends.
// Positions are in screen pixels, origin bottom-left.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The window backend maps the mouse to touch 0, as a phone would.
    static bool mouseAsTouch;

    // --- feeding (backends and tests) ---------------------------------------------------
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseButton(int button, bool down);
    static void FeedMouseMove(Vector2 pos);
    static void FeedScroll(Vector2 delta);
    static void FeedText(const std::string& utf8);
    static void FeedTouch(int fingerId, Vector2 pos, TouchPhase phase);
    // A tap: down at `pos` now; the up comes with the next frame's feed when `up` is true.
    static void PointerDown(Vector2 pos);
    static void PointerMove(Vector2 pos);
    static void PointerUp(Vector2 pos);

    // Called by the engine when the frame ends.
    static void EndFrame();
    static void Reset();
};
