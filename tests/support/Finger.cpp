/*
 * Plays the part of a finger in UI tests: it finds a widget by name path, checks that a press at
 * its centre would land on it, then feeds pointer or key input and steps headless frames so the
 * game reacts. A tap by path goes through Find, Reachable, CentreOf and TapAt in that order, and a
 * failed check returns a message instead of touching the screen. Step moves the shared frame
 * counter, and each tap, drag and key is noted with it through the recorder before its input is
 * fed. Replay reads such a line back, catches up to its frame and calls the same input functions.
 */
#include "tests/support/Finger.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <cmath>
#include <map>
#include <sstream>
#include <thread>

#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Finger {

namespace {
const std::string kClone = "(Clone)";

// Strips one trailing "(Clone)", so "Shop(Clone)" gives "Shop". A name that is nothing but the
// suffix is kept, since the result would be empty.
std::string Bare(const std::string& name) {
    return name.size() > kClone.size() && name.ends_with(kClone) ? name.substr(0, name.size() - kClone.size()) : name;
}

std::string Point(Vector2 p) {
    std::ostringstream os;
    os << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return os.str();
}

// The first descendant named `name`, depth first; a shown one before a hidden one.
GameObject* Descendant(GameObject* root, const std::string& name) {
    // The first hidden match is only a fallback; the search goes on in case a shown one comes
    // later.
    GameObject* hidden = nullptr;
    std::vector<Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // Children are pushed last to first so the first child is popped next, which keeps the
        // walk in hierarchy order. A dead child is dropped together with all below it.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            Transform* c = t->GetChild(i);
            if (!c->gameObject()->IsAlive()) continue;
            stack.push_back(c);
        }
        GameObject* go = t->gameObject();
        // The root itself never matches, so a path such as "List/List" needs a second List inside
        // the first. Both the full name and the name without its clone suffix are accepted.
        if (go == root || (go->name != name && Bare(go->name) != name)) continue;
        if (go->activeInHierarchy()) return go;
        if (!hidden) hidden = go;
    }
    return hidden;
}

// Empty parts are dropped: "/Shop//Buy/" gives Shop and Buy, and "" gives no parts at all.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Null while there is no UIMgr or its parent object is unset; callers treat that as having no
// panels.
GameObject* PanelRoot() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    return ui ? ui->uiParent.Get() : nullptr;
}

GameObject* TopPanelNamed(const std::string& name) {
    GameObject* root = PanelRoot();
    if (!root) return nullptr;
    // Walks from the last sibling back, so of two panels with one name the later one is returned,
    // shown or not.
    for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (go->IsAlive() && (go->name == name || Bare(go->name) == name)) return go;
    }
    return nullptr;
}

// Climbs from `hit` through its parents looking for `go`. A null `hit` is below nothing and gives
// false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject* go) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) return true;
    return false;
}

// A click handler is asked for only when nothing takes the pointer-down, so a widget that handles
// clicks alone still counts as pressable.
GameObject* PressHandler(GameObject* hit) {
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    return target ? target : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
}

// Counts only the frames run through Step below. Recorded lines carry this number and Replay
// compares against it, so frames run by another route would shift a replay.
long g_frame = 0;
std::function<void(long, const std::string&)> g_recorder;

void Note(const std::string& line) {
    if (g_recorder) g_recorder(g_frame, line);
}

// Nine significant digits are enough to read a float back exactly, so a replayed point is the
// recorded one. Point above rounds to whole pixels and serves messages only.
std::string Xy(Vector2 p) {
    std::ostringstream os;
    os << std::setprecision(9) << p.x << " " << p.y;
    return os.str();
}

// The range is half open: on a screen 800 wide, x = 799.5 is on it and x = 800 is not. The (-1,
// -1) that CentreOf returns for a widget without a canvas fails here too.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}
}  // namespace

void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        HeadlessBackend::Step(kFrame);
        ++g_frame;
    }
}

long Frame() { return g_frame; }

// Passing an empty function turns recording off, as Note tests it before the call.
void Record(std::function<void(long frame, const std::string& line)> recorder) { g_recorder = std::move(recorder); }

// Takes a verb followed by numbers, as Note wrote them. False means an unknown verb or unreadable
// numbers, but the frames up to `frame` have been stepped by then. While a recorder is set, the
// replayed input is recorded again.
bool Replay(long frame, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // At frame 10, a line stamped 25 first steps 15 frames. A line whose frame has already passed
    // is played at once.
    if (frame > g_frame) Step(static_cast<int>(frame - g_frame));
    if (verb == "tap") {
        Vector2 at;
        if (!(in >> at.x >> at.y)) return false;
        TapAt(at);
        return true;
    }
    if (verb == "drag") {
        std::vector<Vector2> points;
        for (Vector2 p; in >> p.x >> p.y;) points.push_back(p);
        if (points.empty()) return false;
        // With a step this long DragThrough puts no points in between, so the replay takes as many
        // frames as the recorded drag.
        DragThrough(points, 1e9f);  // the recorded points are the steps themselves
        return true;
    }
    if (verb == "key") {
        int key = 0;
        if (!(in >> key)) return false;
        Key(static_cast<KeyCode>(key));
        return true;
    }
    return false;
}

void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

testing::AssertionResult RunUntil(const std::function<bool()>& cond, float seconds, const std::string& what) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    // The condition is tested before the first step and again after each one up to the limit: for
    // 3 frames, after 0, 1, 2 and 3 steps.
    for (int i = 0; i <= frames; ++i) {
        if (cond()) return testing::AssertionSuccess();
        Step();
    }
    return testing::AssertionFailure() << (what.empty() ? std::string("the condition") : what) << " did not come within "
                                       << seconds << " s of game time; panels: " << PanelsText();
}

// The limit is real time, for things that do not follow the game clock, so the number of frames
// stepped varies from run to run. RunUntil is the one that counts game time.
testing::AssertionResult WaitFor(const std::function<bool()>& cond, float realSeconds, const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (!cond()) {
        // The clock is read only after the condition has failed, so the condition is tested at
        // least once even with a limit of zero.
        if (std::chrono::steady_clock::now() > end)
            return testing::AssertionFailure() << (what.empty() ? std::string("the condition") : what)
                                               << " did not come within " << realSeconds << " s; panels: " << PanelsText();
        Step();
        // Gives other threads a chance to run between frames, since the loop never sleeps.
        std::this_thread::yield();
    }
    return testing::AssertionSuccess();
}

GameObject* Find(const std::string& path) {
    std::vector<std::string> parts = Split(path);
    if (parts.empty()) return nullptr;
    // The first part is looked up among the panels and only then in the whole scene, so a panel
    // wins over another object of the same name.
    GameObject* at = TopPanelNamed(parts[0]);
    if (!at) at = GameObject::Find(parts[0]);
    // Each later part may lie at any depth, so "Shop/Buy" need not name the levels between. The
    // search does not go back: if the chosen object lacks the next part, the result is null even
    // if a namesake has it.
    for (size_t i = 1; at && i < parts.size(); ++i) at = Descendant(at, parts[i]);
    return at;
}

GameObject* Find(GameObject* root, const std::string& path) {
    // An empty path returns the root itself here, while the overload above returns null for one.
    GameObject* at = root && root->IsAlive() ? root : nullptr;
    for (const std::string& part : Split(path)) {
        if (!at) break;
        at = Descendant(at, part);
    }
    return at;
}

std::string PathOf(const GameObject* go) {
    if (!go) return "(nothing)";
    std::string path;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        path = t->gameObject()->name + (path.empty() ? "" : "/") + path;
        // The panel root is the first name in the path; for an object outside it the climb goes on
        // to the top of the scene.
        if (t->gameObject() == PanelRoot()) break;
    }
    return path;
}

Vector2 CentreOf(GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return {-1, -1};
    const auto corners = rt->GetWorldCorners();
    // The midpoint of two opposite corners is the centre whatever the pivot or rotation.
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

GameObject* PressedAt(Vector2 screen) {
    std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(screen);
    // Only the front hit counts: if it leads to no handler, the result is null even when a
    // pressable widget lies behind it.
    return hits.empty() ? nullptr : PressHandler(hits.front().gameObject);
}

// The checks run in order, so the message names the first obstacle, and the later ones can rely on
// the object being alive, shown and on a canvas. Taps and the start of a drag pass through here.
testing::AssertionResult Reachable(GameObject* go) {
    if (!go || !go->IsAlive()) return testing::AssertionFailure() << "there is no such widget; panels: " << PanelsText();
    const std::string name = PathOf(go);
    if (!go->activeInHierarchy()) return testing::AssertionFailure() << name << " is not shown";
    if (!go->GetComponent<RectTransform>() || !go->GetComponentInParent<Canvas>())
        return testing::AssertionFailure() << name << " is not a UI object on a canvas";
    const Vector2 at = CentreOf(go);
    if (!OnScreen(at))
        return testing::AssertionFailure() << name << " lies off the screen at " << Point(at) << " (screen "
                                           << Screen::width() << " x " << Screen::height() << ")";
    std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(at);
    if (hits.empty()) return testing::AssertionFailure() << name << " at " << Point(at) << " is no raycast target (nothing is hit there)";
    // For a button with a label child, asking for either one passes whether the ray meets the
    // label or the button.
    GameObject* hit = hits.front().gameObject;
    // The press goes to the hit's nearest handler: the widget's own, or a child of it that handles.
    if (!IsSelfOrBelow(hit, go) && !IsSelfOrBelow(go, hit))
        return testing::AssertionFailure() << name << " is covered at " << Point(at) << " by " << PathOf(hit);
    GameObject* handler = PressHandler(hit);
    if (!handler) return testing::AssertionFailure() << name << " is hit at " << Point(at) << " (" << PathOf(hit) << ") but no handler takes the press";
    if (!IsSelfOrBelow(handler, go) && !IsSelfOrBelow(go, handler))
        return testing::AssertionFailure() << name << " at " << Point(at) << ": the press goes to " << PathOf(handler)
                                           << ", not to the widget";
    // The handler is asked, not `go`, since it may be a parent or child of it. A handler without a
    // Selectable passes.
    if (auto* sel = handler->GetComponent<Selectable>(); sel && !sel->IsInteractable())
        return testing::AssertionFailure() << name << " is shown but takes no taps (not interactable)";
    return testing::AssertionSuccess();
}

// Finds a spot for a widget whose centre is covered, as by a popup over its middle: the centre is
// tried first, then a grid over its rectangle.
std::optional<Vector2> OpenPoint(GameObject* go) {
    if (Reachable(go)) return CentreOf(go);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* rt = go->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    const auto corners = rt->GetWorldCorners();
    const Vector2 low = canvas->WorldToScreen(corners[0]), high = canvas->WorldToScreen(corners[2]);
    constexpr int kGrid = 7;
    // Indices 1 to 6 of 7 give 36 points and leave out the edges: between x = 100 and x = 170 they
    // fall at 110, 120 and so on to 160.
    for (int i = 1; i < kGrid; ++i)
        for (int j = 1; j < kGrid; ++j) {
            const Vector2 at{low.x + (high.x - low.x) * i / kGrid, low.y + (high.y - low.y) * j / kGrid};
            if (!OnScreen(at)) continue;
            std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(at);
            if (hits.empty()) continue;
            GameObject* handler = PressHandler(hits.front().gameObject);
            if (handler && (IsSelfOrBelow(handler, go) || IsSelfOrBelow(go, handler))) return at;
        }
    return std::nullopt;
}

std::vector<GameObject*> TappableWidgets() {
    std::vector<GameObject*> out;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        for (Graphic* g : canvas->gameObject()->GetComponentsInChildren<Graphic>(false)) {
            GameObject* go = g->gameObject();
            // The cheap tests come before the raycast, and the search of `out` keeps an object
            // with several graphics from being listed twice. The handler may be a parent, so a
            // button and its label can both be listed.
            if (!g->enabled() || !g->raycastTarget || !PressHandler(go) || std::find(out.begin(), out.end(), go) != out.end()) continue;
            const Vector2 at = CentreOf(go);
            if (!OnScreen(at)) continue;
            std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(at);
            if (!hits.empty() && IsSelfOrBelow(hits.front().gameObject, go)) out.push_back(go);
        }
    }
    return out;
}

// Press and release each get a frame of their own, so the game sees both states. Nothing is
// checked here; whatever lies at the point gets the tap.
void TapAt(Vector2 screen) {
    Note("tap " + Xy(screen));
    Input::PointerDown(screen);
    Step();
    Input::PointerUp(screen);
    Step();
}

testing::AssertionResult Tap(GameObject* go) {
    testing::AssertionResult reach = Reachable(go);
    if (!reach) return testing::AssertionFailure() << "cannot tap: " << reach.message();
    TapAt(CentreOf(go));
    return testing::AssertionSuccess();
}

testing::AssertionResult Tap(const std::string& path) {
    GameObject* go = Find(path);
    if (!go) return testing::AssertionFailure() << "cannot tap " << path << ": no such widget; panels: " << PanelsText();
    return Tap(go);
}

testing::AssertionResult DoubleTap(GameObject* go, float gapSeconds) {
    testing::AssertionResult reach = Reachable(go);
    if (!reach) return testing::AssertionFailure() << "cannot tap: " << reach.message();
    // The point is fixed before the first tap, so the second lands there even if the first moved
    // or covered the widget.
    const Vector2 at = CentreOf(go);
    TapAt(at);
    // The tap took two frames; the rest of the gap passes before the second press.
    const int wait = std::max(0, static_cast<int>(std::lround(gapSeconds / kFrame)) - 2);
    // The gap runs from press to press: with a frame of 0.02 s, a gap of 0.1 s is 5 frames, of
    // which 3 are waited here. It cannot be shorter than the tap's two frames.
    Step(wait);
    TapAt(at);
    return testing::AssertionSuccess();
}

testing::AssertionResult DoubleTap(const std::string& path, float gapSeconds) {
    GameObject* go = Find(path);
    if (!go) return testing::AssertionFailure() << "cannot tap " << path << ": no such widget; panels: " << PanelsText();
    return DoubleTap(go, gapSeconds);
}

void DragThrough(const std::vector<Vector2>& points, float stepPixels) {
    if (points.empty()) return;
    // Every point the finger passes, one frame each.
    std::vector<Vector2> path{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 from = path.back(), to = points[i];
        // 100 pixels with a step of 30 make 4 steps of 25. The inner maximum keeps the divisor at
        // one pixel or more, and the outer one gives a repeated point a frame, which holds the
        // finger still.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from).magnitude() / std::max(1.0f, stepPixels))));
        for (int s = 1; s <= steps; ++s) path.push_back(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
    }
    // The filled-in path is recorded, not the corners passed in, so Replay does not depend on the
    // step length.
    std::string line = "drag";
    for (Vector2 p : path) line += " " + Xy(p);
    Note(line);
    // The first point is the press and the release repeats the last one, so a path of 5 points
    // takes 6 frames.
    Input::PointerDown(path.front());
    Step();
    for (size_t i = 1; i < path.size(); ++i) {
        Input::PointerMove(path[i]);
        Step();
    }
    Input::PointerUp(path.back());
    Step();
}

testing::AssertionResult Drag(GameObject* from, GameObject* to, float stepPixels) {
    testing::AssertionResult reach = Reachable(from);
    if (!reach) return testing::AssertionFailure() << "cannot drag: " << reach.message();
    // The target need only be shown with its centre on screen; it may be covered or take no
    // presses, since the finger only lets go there. Its centre is read before the press and not
    // followed if it moves.
    if (!to || !to->activeInHierarchy()) return testing::AssertionFailure() << "cannot drag onto " << PathOf(to) << ": not shown";
    const Vector2 end = CentreOf(to);
    if (!OnScreen(end)) return testing::AssertionFailure() << "cannot drag onto " << PathOf(to) << ": off the screen at " << Point(end);
    DragThrough({CentreOf(from), end}, stepPixels);
    return testing::AssertionSuccess();
}

// The key is down for one frame and up for the next. It is noted as a number, which Replay casts
// back.
void Key(KeyCode key) {
    Note("key " + std::to_string(static_cast<int>(key)));
    Input::FeedKey(key, true);
    Step();
    Input::FeedKey(key, false);
    Step();
}

namespace {
// Names come in sibling order without the clone suffix, so two copies of one panel read the same,
// which Twice relies on.
std::vector<std::string> PanelNames(bool shownOnly) {
    std::vector<std::string> names;
    GameObject* root = PanelRoot();
    if (!root) return names;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (go->IsAlive() && (!shownOnly || go->activeInHierarchy())) names.push_back(Bare(go->name));
    }
    return names;
}
}  // namespace

std::vector<std::string> Panels() { return PanelNames(false); }

std::vector<std::string> ShownPanels() { return PanelNames(true); }

std::string PanelsText() {
    std::string text = "[";
    for (const std::string& name : Panels()) text += (text.size() > 1 ? ", " : "") + name;
    return text + "]";
}

// Names the first panel present twice, hidden ones included, or gives an empty string when there
// is none.
std::string Twice() {
    std::map<std::string, int> seen;
    for (const std::string& name : Panels())
        if (++seen[name] == 2) return name;
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) {
        // The pool is counted by object, not by name: separate copies of one panel may be pooled
        // together, but the same object held twice is reported.
        std::map<const GameObject*, int> pooled;
        for (const Ref<Component>& c : ui->uiPool)
            if (c && ++pooled[c->gameObject()] == 2) return Bare(c->gameObject()->name) + " (pooled twice)";
    }
    return "";
}

bool Switching() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    // Looks at the animation object's own active flag, so an inactive parent does not change the
    // answer.
    return ui && ui->switchAni && ui->switchAni->gameObject()->activeSelf();
}

// One error or fatal line of the log per row; empty when there were none.
std::string Errors(const LogCapture& log) {
    std::string out;
    for (const LogCapture::Line& line : log.lines())
        if (line.level == Log::Level::Error || line.level == Log::Level::Fatal) out += line.text + "\n";
    return out;
}

}  // namespace Finger
