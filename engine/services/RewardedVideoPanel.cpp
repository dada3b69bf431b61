/*
 * Builds and drives the full-screen countdown shown while a LocalRewardedVideo plays. Install
 * hooks the video's onPanel callback, which builds the panel on the first show and afterwards
 * switches it on and off. Update copies the remaining time into the label, and the Close button
 * ends the video early. The video is looked up afresh at each use, so no pointer to a replaced
 * service is kept.
 */
#include "engine/services/RewardedVideoPanel.h"

#include <cmath>
#include <string>

#include "engine/services/LocalRewardedVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
Ref<RewardedVideoPanel> g_panel;

// Null when the installed service is of another kind; callers then do nothing.
LocalRewardedVideo* Local() { return dynamic_cast<LocalRewardedVideo*>(&RewardedVideo::Current()); }

// Both anchors are the same point of the parent, and the layer is taken from the parent, or 5
// without one.
RectTransform* Box(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->layer = parent ? parent->layer : 5;
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color) {
    return Text::AddLabel(rt->gameObject(), text, size, color);
}
}  // namespace

void RewardedVideoPanel::Install() {
    LocalRewardedVideo* video = Local();
    if (!video) return;
    video->onPanel = [](bool show) {
        // Hiding uses the existing panel only, so a hide without an earlier show does not build
        // one.
        RewardedVideoPanel* panel = show ? Instance() : g_panel.Get();
        if (panel) panel->gameObject()->SetActive(show);
    };
}

RewardedVideoPanel* RewardedVideoPanel::Instance() {
    // Builds again if the earlier panel has been destroyed, as the Ref is then empty.
    if (!g_panel) g_panel = Build();
    return g_panel.Get();
}

RewardedVideoPanel* RewardedVideoPanel::Build() {
    GameObject* root = GameObject::CreateWith<RectTransform>("RewardedVideoPanel");
    root->layer = 5;
    // Keeps the panel through scene loads, so one instance serves the whole run.
    Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 30000;  // above every screen of the game
    // The cover takes every touch, so nothing below reacts while the video plays.
    auto* cover = Box("Cover", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the centre anchors set by Box with opposite corners, so the cover stretches over
    // the whole canvas.
    cover->SetAnchors({0, 0}, {1, 1});
    cover->SetSizeDelta({0, 0});
    cover->gameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(0x10, 0x16, 0x2B, 0xF0));

    Label(Box("Title", root, {0.5f, 0.5f}, {0, 520}, {1000, 120}), "Rewarded video", 72, Color::white());
    auto* ring = Box("Ring", root, {0.5f, 0.5f}, {0, 80}, {420, 420});
    auto* ringImage = ring->gameObject()->AddComponent<Image>();
    ringImage->SetSprite("circle");
    ringImage->SetColor(Color::FromBytes(0xFF, 0xD1, 0x66));
    ringImage->raycastTarget = false;
    auto* self = root->AddComponent<RewardedVideoPanel>();
    // The "5" is only a first text; Update overwrites it with the time left.
    self->countdown = Label(Box("Countdown", ring->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 400}), "5", 200,
                            Color::FromBytes(0x1D, 0x2D, 0x50));
    Label(Box("Hint", root, {0.5f, 0.5f}, {0, -280}, {1000, 100}), "Your reward arrives when the video ends", 44,
          Color::FromBytes(0xD9, 0xDC, 0xE3));

    auto* close = Box("Close", root, {0.5f, 0.5f}, {0, -560}, {420, 130});
    auto* closeImage = close->gameObject()->AddComponent<Image>();
    closeImage->SetSprite("button_red");
    closeImage->SetType(Image::Type::Sliced);
    auto* button = close->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([] {
        if (LocalRewardedVideo* video = Local()) video->Close();
    });
    Label(Box("Label", close->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 120}), "Close", 56, Color::white());
    return self;
}

void RewardedVideoPanel::Update() {
    LocalRewardedVideo* video = Local();
    if (!video || !countdown) return;
    // Rounds up, so 4.2 seconds left shows 5 and 0.3 shows 1; 0 appears only when no time is left.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, video->remaining())))));
}
