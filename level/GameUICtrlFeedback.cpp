// The level screen's feedback: goal-icon flights, the special task's tick and letter banner, the
// hurt flash, the hit-point pips, the sliding state tip, the icon of an item that works by itself,
// and the end of the run.
#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardContent.h"
#include "board/CameraOrthographicSize.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "level/GameTaskStateAni.h"
#include "level/GameUICtrl.h"
#include "level/GameUsePassiveEquipIconAni.h"
#include "menus/UIPartHeroHp.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

constexpr float kLetterRow = 450;  // the banner's width, shared by its letters
constexpr int kLetterMax = 65;
constexpr float kTipTravel = 800;

// The letter size of a banner word of `_length` letters (in 16-bit units).
int LetterSize(size_t _length) {
    // Up to 6 letters keep the full size of 65 (450 / 6 = 75, capped); 7 letters give 64 and 10
    // give 45, so the word still fits the row. An empty word gives 0, which avoids dividing by
    // zero.
    if (_length == 0) return 0;
    return std::min(kLetterMax, static_cast<int>(kLetterRow) / static_cast<int>(_length));
}

// The text as 16-bit units, each as its own UTF-8 piece (the banner shows one unit per cell).
std::vector<std::string> Letters(const std::string& _utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < _utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(_utf8[i]);
        // The lead byte tells the length: 110xxxxx starts two bytes, 1110xxxx three, and other
        // bytes from 0x80 up count as four. The text must therefore be valid UTF-8.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        out.push_back(_utf8.substr(i, len));
        // The empty piece keeps the count in 16-bit units: one ASCII letter and one four-byte
        // character give 3 pieces, the last of them blank.
        if (len == 4) out.emplace_back();  // a pair of 16-bit units
        i += len;
    }
    return out;
}
}  // namespace

// The screen in canvas units (the panel fills its canvas), known before the first layout.
Vector2 GameUICtrl::PanelSize() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float k = canvas ? canvas->scaleFactor() : 0;
    // A screen 1080 pixels wide at scale 1.5 gives 720 units. Without a usable scale or screen
    // width a fixed 1080 by 1920 is returned, which also keeps zero out of the division.
    if (k <= 0 || Screen::width() <= 0) return Vector2(1080, 1920);
    return Vector2(static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k);
}

GameObject* GameUICtrl::NewImage(const std::string& _name) {
    GameObject* go = GameObject::CreateWith<RectTransform>(_name, gameObject());
    go->layer = gameObject()->layer;
    // The image takes no touches, so an icon in flight doesn't block the buttons beneath it.
    go->AddComponent<Image>()->raycastTarget = false;
    go->transform()->SetLocalScale({1, 1, 1});
    return go;
}

// --- goal-icon flights ----------------------------------------------------------------------------------

GameObject* GameUICtrl::HeroHpPip(int _hp) {
    GameObject* widget = uiPartHeroHp.gObject.Get();
    if (!widget || widget->transform()->childCount() == 0) return nullptr;
    Transform* row = widget->transform()->GetChild(0);
    const int count = row->childCount();
    // An empty row must leave here, or the clamp would get an upper bound of -1, below its lower
    // bound of 0. With 5 pips, 3 hit points give index 2, 0 gives 0 and 9 gives 4.
    if (count == 0) return nullptr;
    // The pips never index outside their row.
    const int index = std::clamp(_hp - 1, 0, count - 1);
    return row->GetChild(index)->gameObject();
}

// Types 1 to 3 fly to their goal widget, 2052 has no target and hands on an empty picture name,
// and 2056 flies to a hit-point pip and heals. An unknown type returns before the sound is played
// or an icon is made.
void GameUICtrl::GetGameTaskStateShow(int _type) {
    struct Flight {
        const char* picture;
        E* target;
    };
    Flight flight{nullptr, nullptr};
    switch (_type) {
        case 1: flight = {"ui_icon_2_1", &Ima_state_ptTj}; break;
        case 2: flight = {"ui_icon_4_1", &Ima_state_vrndz}; break;
        case 3: flight = {"ui_icon_3_1", &Ima_state_box}; break;
        case 2052: flight = {"gs2_1", nullptr}; break;
        case 2056: flight = {"Blood", nullptr}; break;
        default: return;
    }
    Cfg::PlaySound("get_chest");
    GameObject* icon = NewImage("GameTaskStateAni");
    auto* img = icon->GetComponent<Image>();
    img->SetSprite(flight.picture);
    img->SetNativeSize();
    icon->transform()->SetLocalPosition({0, 0, 0});
    auto* ani = icon->AddComponent<GameTaskStateAni>();
    if (_type == 2056) {
        // The pip is picked from the hit points before the heal, while the point itself is added
        // in the callback handed to the flight. The callback looks the hero up again, as the one
        // present now may be gone by then.
        ani->InitState(HeroHpPip(Configs().baseRole ? Configs().baseRole->hp : 1), [] {
            if (BaseRole* hero = Configs().baseRole.Get()) hero->ChangeRoleHp(1);
        }, "r");
        return;
    }
    ani->InitState(flight.target ? flight.target->gObject.Get() : nullptr, flight.target ? flight.picture : "", "l");
}

// --- special task ------------------------------------------------------------------------------------------

void GameUICtrl::SpTaskSuccess(bool _isShow) {
    (void)_isShow;
    Image* tick = ima_spTaskSuccess.eImage();
    // The tick's own sprite serves as the mark that the task was already shown: once it is
    // duihao_sprite, repeated calls leave without replaying the sound and the banner.
    if (!tick || (duihao_sprite && tick->sprite() == duihao_sprite)) return;
    tick->SetSprite(duihao_sprite);
    tick->SetNativeSize();
    tick->transform()->SetLocalScale({1.5f, 1.5f, 1});
    UIIEScaleTo(tick->gameObject(), {1.5f, 1.5f, 1}, {1, 1, 1}, 0.2f);
    Cfg::PlaySound("completed_Challenge");
    ShowGameSuccessTips();
}

// The banner runs as a chain: it shrinks into place, ShowGameSuccessTips_1 lights one letter every
// 0.2 s, and ShowGameSuccessTips_1_1 slides the row away. A word of 4 letters takes about 0.3 + 3
// x 0.2 + 0.4 + 0.3 = 1.6 s.
void GameUICtrl::ShowGameSuccessTips() {
    GameObject* banner = GameSuccessTips.gObject.Get();
    if (!banner || banner->transform()->childCount() == 0) return;
    str_gameSuccessTips = WordStork::GetWord(10149);
    gameSuccessTipsItemSize = static_cast<float>(LetterSize(Letters(str_gameSuccessTips).size()));
    Transform* grid = banner->transform()->GetChild(0);
    if (auto* layout = grid->gameObject()->GetComponent<GridLayoutGroup>())
        layout->cellSize = Vector2(gameSuccessTipsItemSize, 88);
    // Clears what an earlier banner left behind: its letters are still switched on, and its row
    // stands at x 1500 after the slide out.
    for (int i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
    grid->SetLocalPosition({0, 0, 0});
    index_str_gameSuccessTips = 0;
    banner->SetActive(true);
    UIIEScaleTo(banner, {2.2f, 2.2f, 1}, {1.5f, 1.5f, 1}, 0.3f, [this] { ShowGameSuccessTips_1(); });
}

void GameUICtrl::ShowGameSuccessTips_1() {
    GameObject* banner = GameSuccessTips.gObject.Get();
    if (!banner) return;
    Transform* grid = banner->transform()->GetChild(0);
    const std::vector<std::string> letters = Letters(str_gameSuccessTips);
    const int i = index_str_gameSuccessTips;
    // Letters beyond the row's cells are not shown, but the index still moves on, so the chain
    // reaches its end and the banner is hidden.
    if (i < static_cast<int>(letters.size()) && i < grid->childCount()) {
        GameObject* cell = grid->GetChild(i)->gameObject();
        cell->SetActive(true);
        if (cell->transform()->childCount() > 0)
            if (auto* t = cell->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) {
                t->SetFontSize(static_cast<int>(gameSuccessTipsItemSize));
                t->SetText(letters[i]);
            }
        UIIEScaleTo(cell, {1.5f, 1.5f, 1}, {1, 1, 1}, 0.15f);
    }
    ++index_str_gameSuccessTips;
    if (index_str_gameSuccessTips >= static_cast<int>(letters.size())) INVOKE(ShowGameSuccessTips_1_1, 0.4f);
    else INVOKE(ShowGameSuccessTips_1, 0.2f);
}

void GameUICtrl::ShowGameSuccessTips_1_1() {
    GameObject* banner = GameSuccessTips.gObject.Get();
    if (!banner) return;
    GameObject* grid = banner->transform()->GetChild(0)->gameObject();
    UIMoveTo(grid, banner->transform()->localPosition(), {1500, 0, 0}, 0.3f, [this] {
        if (GameObject* b = GameSuccessTips.gObject.Get()) b->SetActive(false);
    });
}

// --- hurt and hit points ----------------------------------------------------------------------------------

void GameUICtrl::ShowFlashingRed() {
    if (Image* flash = ima_FlashingRed.eImage()) {
        flash->gameObject()->SetActive(true);
        // Only the alpha moves; the image keeps its own colour. The start is given as 0.8 because
        // the last flash left the image almost clear.
        const Color c = flash->color();
        UIColorTo(flash, Color(c.r, c.g, c.b, 0.8f), Color(c.r, c.g, c.b, 0.01f), 0.2f, [this] { HideFlashingRed(); });
    }
    if (CameraOrthographicSize* rig = Configs().cameraCtrl.Get()) rig->ShowScreenShake(0.5f);
}

void GameUICtrl::HideFlashingRed() {
    if (GameObject* flash = ima_FlashingRed.gObject.Get()) flash->SetActive(false);
}

void GameUICtrl::ResetRoleHpShow(int _curHp, int _ptHp) {
    if (UIPartHeroHp* pips = uiPartHeroHp.eUIPartHeroHp()) pips->SetHp(_curHp, _ptHp);
}

// --- state tip and item icons --------------------------------------------------------------------------------

void GameUICtrl::ShowUsePassiveEquipTips(const std::string& _stateTipsStr, std::function<void()> _action,
                                         int _changePosY) {
    GameObject* box = StateTips.gObject.Get();
    GameObject* label = text_stateTips.gObject.Get();
    equTips_changePosY = 0;
    // There is room for one pending action, and a newer tip replaces it. It runs about 3.45 s
    // after the call: 0.15 s sliding in, 3 s at rest and 0.3 s sliding out.
    ShowUsePassiveEquipTipsAction = std::move(_action);
    if (!box || !label) return;
    box->SetActive(true);
    box->transform()->SetLocalPosition({0, static_cast<float>(_changePosY), 0});
    if (Text* t = text_stateTips.eText()) t->SetText(_stateTipsStr);
    const float y = static_cast<float>(equTips_changePosY);
    UIMoveTo(label, {kTipTravel, y, 0}, {0, y, 0}, 0.15f, [this, y] {
        Invoke("ShowUsePassiveEquipTips_out", 3.0f, [this, y] {
            GameObject* text = text_stateTips.gObject.Get();
            if (!text) return;
            UIMoveTo(text, {0, y, 0}, {-kTipTravel, y, 0}, 0.3f, [this] {
                if (GameObject* b = StateTips.gObject.Get()) b->SetActive(false);
                // The action is moved out of the member before it runs, so it can itself show
                // another tip and store a new action there.
                if (auto action = std::move(ShowUsePassiveEquipTipsAction)) action();
            });
        });
    });
}

void GameUICtrl::ShowUsePassiveEquipIconAni(const Vector3& _targetPos, int _aniIndex, std::function<void()> _callBack) {
    GameObject* icon = NewImage("GameUsePassiveEquipIconAni");
    const GameEquipSkill* equip = GameEquipSkill::GetInstance();
    icon->AddComponent<GameUsePassiveEquipIconAni>()->InitState(equip ? equip->cur_EquipID : 0, _targetPos, _aniIndex,
                                                                std::move(_callBack));
}

// --- end of the run ----------------------------------------------------------------------------------------------

void GameUICtrl::ShowGameEnd(bool _isSuccess) {
    // The outcome is stored before the result screen is made, so it is already in place while that
    // screen is being built. The IsActive test keeps a second call from opening the screen again.
    Configs().isGameSuccess = _isSuccess;
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    const std::string& path = DiruRori::UIMgr::ModulePaths().at(DiruRori::UIModule::UIGameEnd);
    if (ui && !ui->IsActive(path)) ui->UICreate(DiruRori::UIModule::UIGameEnd, false);
    BookLevelEndWithoutResultScreen(_isSuccess);
}

// The result screen commits the run. Where none came up (its template is missing) the run is booked
// here, so that no level's goals and goods are lost.
void GameUICtrl::BookLevelEndWithoutResultScreen(bool _isSuccess) {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    const std::string& path = DiruRori::UIMgr::ModulePaths().at(DiruRori::UIModule::UIGameEnd);
    // A panel counts as the result screen only when it carries a UIBase component; a bare object
    // under the same path still leads to the booking below.
    if (ui)
        if (const Ref<GameObject>* panel = ui->uiObjs.Get(path); panel && *panel)
            for (Component* c : (*panel)->components())
                if (dynamic_cast<DiruRori::UIBase*>(c)) return;
    const auto& cfg = Configs();
    const auto& hook = BoardContent::Get().levelEnd;
    // Runs of another game type, such as a match, book nothing here.
    if (!hook || cfg.gameType != Cfg::GameType::LevelMode) return;
    BoardContent::LevelResult result{cfg.curGameLevel, _isSuccess, {}, {}};
    // A failed run is booked too, with empty goals and rewards. For a won run, gameMuBiao of true,
    // false, true with the special task met gives the goals 1, 3 and 4.
    if (_isSuccess) {
        for (int i = 0; i < 3; ++i)
            if (cfg.gameMuBiao[i]) result.goals.push_back(i + 1);
        if (cfg.GetIsTaskSuccess(cfg.curSp_taskKey, cfg.levelSuccessNumber_sp_task)) result.goals.push_back(4);
        for (const auto& [goods, count] : cfg.gameGetPropDic) result.rewards[goods] += count;
    }
    hook(result);
}
