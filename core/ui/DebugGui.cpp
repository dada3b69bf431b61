#include "core/ui/DebugGui.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/object/Ref.h"

namespace {
std::vector<Ref<OnGuiBehaviour>>& Behaviours() {
    static std::vector<Ref<OnGuiBehaviour>> list;
    return list;
}
}  // namespace

void DebugGui::Label(const Rect& rect, const std::string& text, const Color& color, int fontSize) {
    building_.push_back({Kind::Label, rect, text, color, fontSize});
}

void DebugGui::Box(const Rect& rect, const std::string& title) { building_.push_back({Kind::Box, rect, title}); }

bool DebugGui::Button(const Rect& rect, const std::string& text) {
    building_.push_back({Kind::Button, rect, text});
    return std::any_of(presses_.begin(), presses_.end(), [&](Vector2 p) { return rect.Contains(p); });
}

void DebugGui::Press(Vector2 point) { pending_.push_back(point); }

void DebugGui::Install() {
    if (installed_) return;
    installed_ = true;
    Engine::AddSystem(Engine::Phase::Draw, RunPass, -10);
}

void DebugGui::RunPass() {
    presses_ = std::exchange(pending_, {});
    building_.clear();
    auto& list = Behaviours();
    std::erase_if(list, [](const Ref<OnGuiBehaviour>& b) { return !b; });
    for (auto copy = list; auto& b : copy)
        if (OnGuiBehaviour* g = b.Get(); g && g->isActiveAndEnabled()) g->OnGUI();
    shown_ = building_;
    presses_.clear();
}

void OnGuiBehaviour::OnEnable() {
    DebugGui::Install();
    Behaviours().emplace_back(this);
}

void OnGuiBehaviour::OnDisable() {
    std::erase_if(Behaviours(), [this](const Ref<OnGuiBehaviour>& b) { return b.Get() == this || !b; });
}
