/*
 * Runs the hint card from its drop to its flight into the hint button. Awake fills in the level's
 * picture and words; Show then starts a chain in which each move's callback begins the next stage,
 * until Show_2 allows closing. A tap enters through ClickThis, and CloseCallBack ends the run by
 * hiding the card. The isCanClose flag is what keeps taps out of the stages that are still moving.
 */
#include "level/LevelStart_jxTipsCtrl.h"

#include "board/BaseConfigs.h"
#include "core/WordStork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/GameUICtrl.h"

namespace {
constexpr float kCardSide = 3333;
constexpr float kDrop = 2500;
}  // namespace

void LevelStart_jxTipsCtrl::Awake() {
    // The Button sits on this same object, so the card's own rect is widened far beyond the
    // picture.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->SetSizeDelta({kCardSide, kCardSide});
    if (transform()->childCount() > 0) {
        ima_levelStart_jxTips_bg = transform()->GetChild(0)->gameObject();
        Transform* bg = ima_levelStart_jxTips_bg->transform();
        // The level id picks both picture and words: level 5 takes sprite "jxTips_5" and word
        // 16005. Children are found by position (0 picture, 1 close hint, 2 words), so the
        // template's order matters.
        const int level = BaseConfigs::GetInstance().curGameLevel;
        if (bg->childCount() > 1) text_tipsClose = bg->GetChild(1)->gameObject();
        if (bg->childCount() > 0)
            if (auto* picture = bg->GetChild(0)->gameObject()->GetComponent<Image>()) {
                picture->SetSprite("jxTips_" + std::to_string(level));
                picture->SetNativeSize();
            }
        if (bg->childCount() > 2)
            if (auto* words = bg->GetChild(2)->gameObject()->GetComponent<Text>())
                words->SetText(WordStork::GetWord(kWordBase + level));
    }
    Ref<LevelStart_jxTipsCtrl> self = this;
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (auto* card = self.Get()) card->ClickThis();
        });
}

void LevelStart_jxTipsCtrl::Show(bool _isGameStart) {
    isCanClose = false;
    isGameStart = _isGameStart;
    gameObject()->SetActive(true);
    if (GameObject* hint = text_tipsClose.Get()) hint->SetActive(false);
    // The last close left the background shrunk to 0.2, so a card shown again needs its full scale
    // back.
    if (GameObject* bg = ima_levelStart_jxTips_bg.Get()) bg->transform()->SetLocalScale({1, 1, 1});
    UIMoveTo(gameObject(), {0, kDrop, 0}, {0, 0, 0}, 0.4f, [this] { Show_1(); });
}

void LevelStart_jxTipsCtrl::Show_1() { INVOKE(Show_2, 0.5f); }

void LevelStart_jxTipsCtrl::Show_2() {
    isCanClose = true;
    if (GameObject* hint = text_tipsClose.Get()) hint->SetActive(true);
}

void LevelStart_jxTipsCtrl::ClickThis() {
    if (!isCanClose) return;
    // Cleared before the flight starts, so a second tap during the 0.3 s cannot start another move
    // and run CloseCallBack twice.
    isCanClose = false;
    if (GameObject* bg = ima_levelStart_jxTips_bg.Get()) UIIEScaleTo(bg, {1, 1, 1}, {0.2f, 0.2f, 1}, 0.2f);
    // Without a hint button the target stays the centre, and the card shrinks where it is.
    Vector3 to(0, 0, 0);
    if (GameUICtrl* ui = BaseConfigs::GetInstance().gameUICtrl.Get())
        if (GameObject* button = ui->btn_jxTips.gObject.Get()) {
            // The button's place, handed from its parent's space into the card's.
            const Transform* parent = transform()->parent();
            const Vector3 world = button->transform()->position();
            to = parent ? parent->InverseTransformPoint(world) : world;
        }
    UIMoveTo(gameObject(), {0, 0, 0}, to, 0.3f, [this] { CloseCallBack(); });
}

void LevelStart_jxTipsCtrl::CloseCallBack() {
    GameUICtrl* ui = BaseConfigs::GetInstance().gameUICtrl.Get();
    // Show sets isGameStart anew each time, so a card opened later with false closes without
    // calling StartGame.
    if (isGameStart && ui) ui->StartGame();
    gameObject()->SetActive(false);
    if (ui)
        if (GameObject* button = ui->btn_jxTips.gObject.Get()) button->SetActive(true);
}
