#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"

class GameObject;

// A test's finger: it plays the game only as a player's finger does. It finds what is drawn, checks
// that a finger could reach it (shown, on the screen, the topmost raycast target at its centre, with
// a press that reaches a handler) and then presses, moves and lifts through the input layer
// (`Input::PointerDown/Move/Up`) with frames stepped in between. It never calls a handler.
//
// Every check returns a testing::AssertionResult that says what stood in the way, so a test reads
//     ASSERT_TRUE(Finger::Tap("UI_Main/btn_store"));
// and fails with "UI_Main(Clone)/btn_store is covered at (270, 480) by UI_Teach(Clone)/bg".
//
// Frames are 1/60 s of game time, stepped on the headless backend.
namespace Finger {

constexpr float kFrame = 1.0f / 60.0f;

// --- time ------------------------------------------------------------------------------------------
void Step(int frames = 1);
void Run(float seconds);
// Steps frames until `cond` holds, for at most `seconds` of game time.
testing::AssertionResult RunUntil(const std::function<bool()>& cond, float seconds, const std::string& what = "");
// Steps frames (yielding the thread between them) until `cond` holds, for at most `realSeconds` of
// real time: for waits on the server, whose answers come at its pace, not the game's.
testing::AssertionResult WaitFor(const std::function<bool()>& cond, float realSeconds, const std::string& what = "");

// --- finding ---------------------------------------------------------------------------------------
// A widget by its path: the first name is an open panel under the panel root (its "(Clone)" may be
// left out; the topmost of that name) or else any object of that name; each further name is the
// first descendant of that name below the one before, shown ones first. Null when there is none.
GameObject* Find(const std::string& path);
GameObject* Find(GameObject* root, const std::string& path);
// The object's names from its root down, for messages.
std::string PathOf(const GameObject* go);
// The screen point (pixels, origin bottom left) over the centre of a UI object.
Vector2 CentreOf(GameObject* go);

// --- reach -----------------------------------------------------------------------------------------
// Whether a finger at the widget's centre presses it: shown, on the screen, the topmost raycast
// target there is the widget or one of its children, that press reaches a down or click handler at
// or above the hit, and a button or toggle there takes taps.
testing::AssertionResult Reachable(GameObject* go);
// A point of the widget where a finger presses it: its centre when that is reachable, else the first
// point of a grid over its rectangle that is (a backdrop under a window is tapped beside the window).
std::optional<Vector2> OpenPoint(GameObject* go);
// The object the event system would press at a screen point (the topmost hit's handler), or null.
GameObject* PressedAt(Vector2 screen);
// Every raycast target a tap on this point could reach with its press, topmost first: the widgets a
// finger sees as tappable (the monkey aims at them).
std::vector<GameObject*> TappableWidgets();

// --- fingers ---------------------------------------------------------------------------------------
// Presses and lifts at the widget's centre (one frame held), once it is reachable.
testing::AssertionResult Tap(GameObject* go);
testing::AssertionResult Tap(const std::string& path);
// Two taps `gapSeconds` apart at the widget's centre, as a hurried finger gives them: the first
// needs the widget reachable, the second lands where the first did, whatever lies there by then.
testing::AssertionResult DoubleTap(GameObject* go, float gapSeconds);
testing::AssertionResult DoubleTap(const std::string& path, float gapSeconds);
// A press and lift at a screen point, without checks (the monkey's taps and taps on open space).
void TapAt(Vector2 screen);
// Press at the first point, move through the others in steps of at most `stepPixels` with a frame
// after each, lift at the last.
void DragThrough(const std::vector<Vector2>& points, float stepPixels = 12.0f);
// A drag from a reachable widget's centre to another object's centre.
testing::AssertionResult Drag(GameObject* from, GameObject* to, float stepPixels = 12.0f);
// A key pressed and let go (Escape is the back key).
void Key(KeyCode key);

// --- panels ----------------------------------------------------------------------------------------
// The panels under the panel root, bottom first, their "(Clone)" left out.
std::vector<std::string> Panels();
// Those of them that are shown (a popup kept hidden for its next use is not).
std::vector<std::string> ShownPanels();
std::string PanelsText();
// The first panel that stands twice (under the panel root or in the manager's pool), or empty.
std::string Twice();
// Whether the panel switch curtain is up.
bool Switching();

// --- record and replay -----------------------------------------------------------------------------
// The frames stepped through the finger since the program started.
long Frame();
// Called with the frame and a line for every press the finger gives ("tap X Y", "drag X Y X Y ...",
// "key K"); none when empty. Replay() plays such lines back at their frames, so that a run replays.
void Record(std::function<void(long frame, const std::string& line)> recorder);
// Plays one recorded line at its frame (stepping there first); false for a line it cannot read.
bool Replay(long frame, const std::string& line);

// --- log -------------------------------------------------------------------------------------------
// The error lines of a capture, one a line, or empty.
std::string Errors(const LogCapture& log);

}  // namespace Finger
