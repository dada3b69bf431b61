#include "tests/support/Finger.h"

#include <algorithm>
#include <chrono>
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
    GameObject* hidden = nullptr;
    std::vector<Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (int i = t->childCount() - 1; i >= 0; --i) {
            Transform* c = t->GetChild(i);
            if (!c->gameObject()->IsAlive()) continue;
            stack.push_back(c);
        }
        GameObject* go = t->gameObject();
        if (go == root || (go->name != name && Bare(go->name) != name)) continue;
        if (go->activeInHierarchy()) return go;
        if (!hidden) hidden = go;
    }
    return hidden;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

GameObject* PanelRoot() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    return ui ? ui->uiParent.Get() : nullptr;
}

GameObject* TopPanelNamed(const std::string& name) {
    GameObject* root = PanelRoot();
    if (!root) return nullptr;
    for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (go->IsAlive() && (go->name == name || Bare(go->name) == name)) return go;
    }
    return nullptr;
}

bool IsSelfOrBelow(const GameObject* hit, const GameObject* go) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) return true;
    return false;
}

GameObject* PressHandler(GameObject* hit) {
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    return target ? target : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}
}  // namespace

void Step(int frames) {
    for (int i = 0; i < frames; ++i) HeadlessBackend::Step(kFrame);
}

void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

testing::AssertionResult RunUntil(const std::function<bool()>& cond, float seconds, const std::string& what) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i <= frames; ++i) {
        if (cond()) return testing::AssertionSuccess();
        Step();
    }
    return testing::AssertionFailure() << (what.empty() ? std::string("the condition") : what) << " did not come within "
                                       << seconds << " s of game time; panels: " << PanelsText();
}

testing::AssertionResult WaitFor(const std::function<bool()>& cond, float realSeconds, const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return testing::AssertionFailure() << (what.empty() ? std::string("the condition") : what)
                                               << " did not come within " << realSeconds << " s; panels: " << PanelsText();
        Step();
        std::this_thread::yield();
    }
    return testing::AssertionSuccess();
}

GameObject* Find(const std::string& path) {
    std::vector<std::string> parts = Split(path);
    if (parts.empty()) return nullptr;
    GameObject* at = TopPanelNamed(parts[0]);
    if (!at) at = GameObject::Find(parts[0]);
    for (size_t i = 1; at && i < parts.size(); ++i) at = Descendant(at, parts[i]);
    return at;
}

GameObject* Find(GameObject* root, const std::string& path) {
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
        if (t->gameObject() == PanelRoot()) break;
    }
    return path;
}

Vector2 CentreOf(GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return {-1, -1};
    const auto corners = rt->GetWorldCorners();
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

GameObject* PressedAt(Vector2 screen) {
    std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(screen);
    return hits.empty() ? nullptr : PressHandler(hits.front().gameObject);
}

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
    GameObject* hit = hits.front().gameObject;
    // The press goes to the hit's nearest handler: the widget's own, or a child of it that handles.
    if (!IsSelfOrBelow(hit, go) && !IsSelfOrBelow(go, hit))
        return testing::AssertionFailure() << name << " is covered at " << Point(at) << " by " << PathOf(hit);
    GameObject* handler = PressHandler(hit);
    if (!handler) return testing::AssertionFailure() << name << " is hit at " << Point(at) << " (" << PathOf(hit) << ") but no handler takes the press";
    if (!IsSelfOrBelow(handler, go) && !IsSelfOrBelow(go, handler))
        return testing::AssertionFailure() << name << " at " << Point(at) << ": the press goes to " << PathOf(handler)
                                           << ", not to the widget";
    if (auto* sel = handler->GetComponent<Selectable>(); sel && !sel->IsInteractable())
        return testing::AssertionFailure() << name << " is shown but takes no taps (not interactable)";
    return testing::AssertionSuccess();
}

std::vector<GameObject*> TappableWidgets() {
    std::vector<GameObject*> out;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        for (Graphic* g : canvas->gameObject()->GetComponentsInChildren<Graphic>(false)) {
            GameObject* go = g->gameObject();
            if (!g->enabled() || !g->raycastTarget || !PressHandler(go) || std::find(out.begin(), out.end(), go) != out.end()) continue;
            const Vector2 at = CentreOf(go);
            if (!OnScreen(at)) continue;
            std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(at);
            if (!hits.empty() && IsSelfOrBelow(hits.front().gameObject, go)) out.push_back(go);
        }
    }
    return out;
}

void TapAt(Vector2 screen) {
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
    const Vector2 at = CentreOf(go);
    TapAt(at);
    // The tap took two frames; the rest of the gap passes before the second press.
    const int wait = std::max(0, static_cast<int>(std::lround(gapSeconds / kFrame)) - 2);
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
    Vector2 at = points.front();
    Input::PointerDown(at);
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 to = points[i];
        const int steps = std::max(1, static_cast<int>(std::ceil((to - at).magnitude() / std::max(1.0f, stepPixels))));
        const Vector2 from = at;
        for (int s = 1; s <= steps; ++s) {
            at = from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps));
            Input::PointerMove(at);
            Step();
        }
    }
    Input::PointerUp(at);
    Step();
}

testing::AssertionResult Drag(GameObject* from, GameObject* to, float stepPixels) {
    testing::AssertionResult reach = Reachable(from);
    if (!reach) return testing::AssertionFailure() << "cannot drag: " << reach.message();
    if (!to || !to->activeInHierarchy()) return testing::AssertionFailure() << "cannot drag onto " << PathOf(to) << ": not shown";
    const Vector2 end = CentreOf(to);
    if (!OnScreen(end)) return testing::AssertionFailure() << "cannot drag onto " << PathOf(to) << ": off the screen at " << Point(end);
    DragThrough({CentreOf(from), end}, stepPixels);
    return testing::AssertionSuccess();
}

void Key(KeyCode key) {
    Input::FeedKey(key, true);
    Step();
    Input::FeedKey(key, false);
    Step();
}

std::vector<std::string> Panels() {
    std::vector<std::string> names;
    GameObject* root = PanelRoot();
    if (!root) return names;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (go->IsAlive()) names.push_back(Bare(go->name));
    }
    return names;
}

std::string PanelsText() {
    std::string text = "[";
    for (const std::string& name : Panels()) text += (text.size() > 1 ? ", " : "") + name;
    return text + "]";
}

std::string Twice() {
    std::map<std::string, int> seen;
    for (const std::string& name : Panels())
        if (++seen[name] == 2) return name;
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) {
        std::map<const GameObject*, int> pooled;
        for (const Ref<Component>& c : ui->uiPool)
            if (c && ++pooled[c->gameObject()] == 2) return Bare(c->gameObject()->name) + " (pooled twice)";
    }
    return "";
}

bool Switching() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    return ui && ui->switchAni && ui->switchAni->gameObject()->activeSelf();
}

std::string Errors(const LogCapture& log) {
    std::string out;
    for (const LogCapture::Line& line : log.lines())
        if (line.level == Log::Level::Error || line.level == Log::Level::Fatal) out += line.text + "\n";
    return out;
}

}  // namespace Finger
