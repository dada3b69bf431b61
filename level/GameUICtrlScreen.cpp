// The level screen's widgets: goal and hit-point bar, attack value badge, attack button, start
// banner, red flash and the end panel.
#include <algorithm>

#include "board/BaseConfigs.h"
#include "engine/render2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/GameUICtrl.h"
#include "objects/Obs_boss.h"

namespace {
// Used twice: as the layer of the widgets and as the bit in the UI camera's culling mask, 1u << 5
// = 32. The two must agree, or the UI camera leaves the widgets out.
constexpr int kUiLayer = 5;

// Both anchors are the same point of the parent, so the size delta is the full size and pos is an
// offset from that point. The top bar, with anchor {0.5, 1} and pos {0, -110}, hangs 110 units
// below the middle of the parent's top edge.
RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->layer = kUiLayer;
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// An empty sprite name leaves the image a plain coloured one. The sliced type is set along with a
// sprite, not without one.
Image* AddImage(RectTransform* rt, const std::string& sprite, Color color) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    if (!sprite.empty()) {
        img->SetSprite(sprite);
        img->SetType(Image::Type::Sliced);
    }
    img->SetColor(color);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& text, int size, Color color) {
    return Text::AddLabel(rt->gameObject(), text, size, color);
}

// The label starts with empty text. Reset_curSuccessNumber fills the goal label and
// ResetRoleHpShow the hit-point label.
Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize) {
    return AddText(MakeRect(name, parent, anchor, pos, size), "", fontSize, Color::white());
}

BaseConfigs& Configs() { return BaseConfigs::GetInstance(); }
}  // namespace

// Builds the UI camera and the panel that holds the widgets. The camera clears depth but not
// colour, so what lower-depth cameras drew stays visible behind the widgets. The Canvas goes on
// the same object as the controller because PanelSize and ShowAtkValueAt look for it there.
GameUICtrl* GameUICtrl::Open() {
    GameObject* uiCam = GameObject::Create("UICamera");
    auto* cam = uiCam->AddComponent<Camera>();
    cam->depth = 1;
    cam->clearFlags = Camera::ClearFlags::Depth;
    cam->cullingMask = 1u << kUiLayer;
    GameObject* ui = GameObject::CreateWith<RectTransform>("UIGame");
    ui->layer = kUiLayer;
    ui->transform()->SetPosition({1000, 0, 0});
    ui->AddComponent<Canvas>()->SetWorldCamera(cam);
    return ui->AddComponent<GameUICtrl>();
}

Vector2 GameUICtrl::PanelSize() const {
    auto* canvas = GetComponent<Canvas>();
    return canvas ? canvas->referenceResolution : Vector2(1080, 1920);
}

// Creates the widgets in code and keeps references to those that change later. The banner text is
// written once, here, so the level number and the kill goal must already be set in BaseConfigs.
// The badge and the end panel start inactive; the goal label gets its first value from the last
// call, once it exists.
void GameUICtrl::Build() {
    GameObject* self = gameObject();
    root = gameObject()->AddComponent<RectTransform>();  // the screen may be made on a plain object
    RectTransform* bar = MakeRect("TopBar", self, {0.5f, 1}, {0, -110}, {1020, 150});
    AddImage(bar, "panel_dark", Color(1, 1, 1, 0.9f));
    goalText = Label(bar->gameObject(), "Goal", {0.3f, 0.5f}, {0, 0}, {560, 120}, 52);
    hpText = Label(bar->gameObject(), "Hp", {0.8f, 0.5f}, {0, 0}, {360, 120}, 52);
    hpText->SetColor(Color::FromBytes(0xEF, 0x47, 0x6F));

    RectTransform* badge = MakeRect("AtkValue", self, {0.5f, 0.5f}, {0, 0}, {150, 110});
    AddImage(badge, "button_orange", Color::white());
    atkText = AddText(MakeRect("Value", badge->gameObject(), {0.5f, 0.5f}, {0, 4}, {150, 110}), "", 60, Color::white());
    atkBadge = badge->gameObject();
    atkBadge->SetActive(false);

    RectTransform* button = MakeRect("BtnAtk", self, {0.5f, 0}, {0, 170}, {460, 170});
    AddImage(button, "button_red", Color::white());
    atkButton = button->gameObject()->AddComponent<Button>();
    // The listener holds a Ref rather than this, so a click that arrives after the screen is gone
    // finds null and does nothing.
    Ref<GameUICtrl> ctrl = this;
    atkButton->onClick.AddListener([ctrl] {
        if (GameUICtrl* c = ctrl.Get()) c->Btn_yesStepClick();
    });
    AddText(MakeRect("Label", button->gameObject(), {0.5f, 0.5f}, {0, 6}, {460, 170}), "ATTACK", 64, Color::white());

    // The flash covers the whole 1080 by 1920 panel and stays active at alpha 0. With
    // raycastTarget off it doesn't catch the touches meant for the button below it.
    RectTransform* flash = MakeRect("RedFlash", self, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    redFlash = AddImage(flash, "white", Color(1, 0, 0, 0));
    redFlash->raycastTarget = false;

    // Parked outside the panel: centred at x 1400 and 900 wide, its left edge is at 950, while the
    // panel's right edge is at 540. ShowLevelStartBg slides it in from there.
    RectTransform* start = MakeRect("StartBanner", self, {0.5f, 0.5f}, {1400, 200}, {900, 220});
    AddImage(start, "panel", Color::white());
    Text* startText = AddText(MakeRect("Text", start->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 200}), "", 64,
                              Color::FromBytes(0x2B, 0x2D, 0x42));
    startText->SetText("Level " + std::to_string(Configs().curGameLevel) + "\nDefeat " +
                       std::to_string(Configs().levelSuccessNumber) + " monsters");
    banner = start->gameObject();

    RectTransform* end = MakeRect("GameEnd", self, {0.5f, 0.5f}, {0, 100}, {900, 520});
    AddImage(end, "panel", Color::white());
    endText = AddText(MakeRect("Text", end->gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 480}), "", 84,
                      Color::FromBytes(0x2B, 0x2D, 0x42));
    endPanel = end->gameObject();
    endPanel->SetActive(false);
    Reset_curSuccessNumber();
}

// Refreshes the goal, then slides the banner in for 0.4 s, holds it for 1.2 s and slides it out to
// the left for 0.4 s. DoStartGame runs at the end of the second slide, about 2 s after the call,
// so play begins once the banner has left.
void GameUICtrl::ShowLevelStartBg() {
    Reset_curSuccessNumber();
    GameObject* start = banner.Get();
    if (!start) return;
    auto* rt = static_cast<RectTransform*>(start->transform());
    Ref<GameUICtrl> self = this;
    Tweens::Value(1400, 0, 0.4f, [rt](float x) { rt->SetAnchoredPosition({x, 200}); }, start)
        ->OnComplete([self, rt, start] {
            Tweens::Value(0, -1400, 0.4f, [rt](float x) { rt->SetAnchoredPosition({x, 200}); }, start)
                ->SetDelay(1.2f)
                ->OnComplete([self] {
                    if (GameUICtrl* c = self.Get()) c->DoStartGame();
                });
        });
}

void GameUICtrl::HideBanner() {
    if (GameObject* start = banner.Get()) start->SetActive(false);
}

// On a boss level the label shows the boss's hit points, with 0 for a missing boss or a negative
// value. Otherwise it shows kills for curSuccessKey, and a key not yet in the dictionary counts as
// 0. With a goal of 10, 12 kills read "Monsters 10/10".
void GameUICtrl::Reset_curSuccessNumber() {
    const auto& cfg = Configs();
    if (cfg.isLevelHaveBoss) {
        const Obs_boss* boss = cfg.obs_boss.Get();
        const int hp = boss ? std::max(0, boss->hp) : 0;
        if (Text* t = goalText.Get()) t->SetText("Boss " + std::to_string(hp));
        return;
    }
    auto it = cfg.dic_curSuccessNumber.find(cfg.curSuccessKey);
    // Kills beyond the goal still count; the counter stops at the goal.
    const int done = std::min(it == cfg.dic_curSuccessNumber.end() ? 0 : it->second, cfg.levelSuccessNumber);
    if (Text* t = goalText.Get()) t->SetText("Monsters " + std::to_string(done) + "/" + std::to_string(cfg.levelSuccessNumber));
}

void GameUICtrl::ResetRoleHpShow(int _curHp, int _ptHp) {
    if (Text* t = hpText.Get()) t->SetText("HP " + std::to_string(_curHp) + "/" + std::to_string(_ptHp));
}

// The badge over the last linked item shows the path's attack value.
void GameUICtrl::ShowAtkValueAt(const Vector3& _world, int _atk) {
    GameObject* badge = atkBadge.Get();
    Camera* cam = Camera::main();
    auto* canvas = GetComponent<Canvas>();
    if (!badge || !cam || !canvas) return;
    badge->SetActive(true);
    if (Text* t = atkText.Get()) t->SetText(std::to_string(_atk));
    // The board and the panel are seen by different cameras, so the point goes through screen
    // space: 0.9 above the item in the world, to the screen, to the canvas plane, and then into
    // this panel's local space. The badge is anchored at the panel's centre, which is why the
    // local x and y serve as its anchored position.
    const Vector3 screen = cam->WorldToScreenPoint(_world + Vector3(0, 0.9f, 0));
    const Vector3 local = transform()->InverseTransformPoint(canvas->ScreenToWorld(Vector2(screen.x, screen.y)));
    static_cast<RectTransform*>(badge->transform())->SetAnchoredPosition({local.x, local.y});
}

// Alpha jumps to 0.8 before the fade starts, so a second hit during a fade shows at full strength
// again.
void GameUICtrl::FlashRed() {
    Image* flash = redFlash.Get();
    if (!flash) return;
    flash->SetColor(Color(1, 0, 0, 0.8f));
    Tweens::Fade(flash->gameObject(), 0.01f, 0.5f);
}

void GameUICtrl::ShowEndPanel(bool _isSuccess) {
    if (GameObject* end = endPanel.Get()) end->SetActive(true);
    if (Text* t = endText.Get()) t->SetText(_isSuccess ? "Victory!" : "Defeat");
}

// These getters read back what the widgets show, not the game state behind them. A missing widget
// gives an empty string or false.
std::string GameUICtrl::GoalText() const { return goalText ? goalText->text() : ""; }
std::string GameUICtrl::HpText() const { return hpText ? hpText->text() : ""; }
std::string GameUICtrl::AtkText() const { return atkText ? atkText->text() : ""; }
bool GameUICtrl::IsAtkValueShown() const { return atkBadge && atkBadge->activeSelf(); }
bool GameUICtrl::IsGameEndShown() const { return endPanel && endPanel->activeSelf(); }
