/*
 * Shows one tutorial step as a spotlight with a typed line, then hands control back through a
 * callback. ShowTeach stores the text and callback, lays out the bars, dialogue and scene mask,
 * and starts the typing coroutine. Update then weighs each pointer release against textPlaying:
 * while it is true a release finishes the text, and once it is false a release tears everything
 * down. ShowHand uses the position that ShowLockLook computed, so it has to come after ShowTeach.
 */
#include "level/GameTeachUICtrl.h"

#include <algorithm>
#include <utility>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "engine/input/Input.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "level/TextLetters.h"


void GameTeachUICtrl::Awake() {
    TakeInstance();
    black_l = E(PanelBinding::Child(this, "black_l"));
    black_r = E(PanelBinding::Child(this, "black_r"));
    black_u = E(PanelBinding::Child(this, "black_u"));
    black_d = E(PanelBinding::Child(this, "black_d"));
    dialogue = E(PanelBinding::Child(this, "dialogue"));
    head1 = E(PanelBinding::Child(this, "dialogue/head1"));
    name1 = E(PanelBinding::Child(this, "dialogue/name1"));
    content = E(PanelBinding::Child(this, "dialogue/content"));
    hand = E(PanelBinding::Child(this, "hand"));
}

Vector2 GameTeachUICtrl::HoleSize(float width, float height) {
    return {width, height == kSquareHeight ? width : height};
}

Vector3 GameTeachUICtrl::MaskScale(Vector2 hole) {
    // Both fixed sizes agree with the general factor (350 x 0.007 = 2.45, 420 x 0.007 = 2.94), so
    // a change to kMaskScalePerUnit has to be carried into these two lines.
    if (hole.x == 350.0f && hole.y == 350.0f) return {2.45f, 2.45f, 1};
    if (hole.x == 420.0f && hole.y == 420.0f) return {2.94f, 2.94f, 1};
    return {hole.x * kMaskScalePerUnit, hole.y * kMaskScalePerUnit, 1};
}

bool GameTeachUICtrl::MaskKeepsOrder(Vector2 hole) { return hole.x == 350.0f && hole.y == 350.0f; }

int GameTeachUICtrl::MaskOrderBelowTarget(Vector2 hole) {
    return hole.x == 420.0f && hole.y == 420.0f ? 8 : 1;
}

void GameTeachUICtrl::ShowTeach(GameObject* target, const std::string& desc, CallBack callBack, float width,
                                float yChange, float height, const std::string& rolePos) {
    cur_desc = desc;
    Transform* head = head1.gObject ? head1.gObject->transform() : nullptr;
    Transform* name = name1.gObject ? name1.gObject->transform() : nullptr;
    // "l" puts the head at x -305 with scale 1, "r" at x 305 with scale -1, which mirrors the
    // picture. Any other value leaves the speaker as it was.
    if (head && name && (rolePos == "l" || rolePos == "r")) {
        const float side = rolePos == "l" ? -1.0f : 1.0f;
        head->SetLocalPosition({305 * side, 529, 0});
        head->SetLocalScale({-side, 1, 1});
        name->SetLocalPosition({370 * side, 335, 0});
    }
    teachCallBack = std::move(callBack);
    // Ends the typing of an earlier line; otherwise two coroutines would write to the same label
    // and share textPlaying.
    StopAllCoroutines();
    ShowLockLook(target, width, yChange, height);
    StartCoroutine(TypeText(desc));
}

void GameTeachUICtrl::ShowLockLook(GameObject* target, float width, float yChange, float height) {
    const Vector2 hole = HoleSize(width, height);
    const Vector3 world = target ? target->transform()->position() + Vector3(0, yChange, 0) : Vector3(0, 0, 0);
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    const Vector2 view = ui ? ui->WorldToUIPos(world) : Vector2(0, 0);
    curTargetViewPos = Vector3(view.x, view.y, 0);
    const float x = curTargetViewPos.x;
    const float y = curTargetViewPos.y;
    // The speaker stands where the target is not: above a target in the lower half, below one
    // in the upper half.
    if (RectTransform* box = dialogue.eRectTransform())
        box->SetAnchoredPosition({0, y < 0 ? kDialogueYOverLowerTarget : kDialogueYOverUpperTarget});
    // Each bar reaches from the hole to the panel's edge (and no further: the painter drops
    // quads that reach far off the screen).
    auto* panel = dynamic_cast<RectTransform*>(transform());
    const Rect area = panel ? panel->rect() : Rect{-540, -960, 1080, 1920};
    // With the fallback area of 1080 x 1920 and a 350 wide hole at x 100, left is 100 - 175 + 540
    // = 465 and right is 540 - 275 = 265; together with the hole they make 1080. A hole reaching
    // past an edge would give a negative size, which is clamped to 0.
    const float left = std::max(0.0f, x - hole.x / 2 - area.x);
    const float right = std::max(0.0f, area.xMax() - (x + hole.x / 2));
    const float above = std::max(0.0f, area.yMax() - (y + hole.y / 2));
    const float below = std::max(0.0f, (y - hole.y / 2) - area.y);
    // The side bars are only as high as the hole, while the upper and lower bars span the whole
    // width and cover the corners. Positions are the hole's edges, so each bar needs its pivot on
    // the side facing the hole to grow outwards.
    if (RectTransform* l = black_l.eRectTransform()) {
        l->SetSizeDelta({left, hole.y});
        l->SetAnchoredPosition({x - hole.x / 2, y});
    }
    if (RectTransform* r = black_r.eRectTransform()) {
        r->SetSizeDelta({right, hole.y});
        r->SetAnchoredPosition({x + hole.x / 2, y});
    }
    if (RectTransform* u = black_u.eRectTransform()) {
        u->SetSizeDelta({area.width, above});
        u->SetAnchoredPosition({area.center().x, y + hole.y / 2});
    }
    if (RectTransform* d = black_d.eRectTransform()) {
        d->SetSizeDelta({area.width, below});
        d->SetAnchoredPosition({area.center().x, y - hole.y / 2});
    }

    GameObject* mask = cur_GameTeachSceneMask.Get();
    // The mask is made once and kept until RecoverThis, so a further ShowTeach only moves and
    // rescales it.
    if (!mask) {
        auto tmpl = Resources::Load<Template>(kSceneMaskPath);
        GameObject* others = BaseConfigs::GetInstance().MapOthers.Get();
        mask = tmpl ? Instantiate(tmpl, others) : nullptr;
        cur_GameTeachSceneMask = mask;
    }
    if (!mask) return;
    mask->transform()->SetPosition({world.x, world.y, 0});
    mask->transform()->SetLocalScale(MaskScale(hole));
    BaseMapItem* cell = target ? target->GetComponent<BaseMapItem>() : nullptr;
    // A lower order draws first, which puts the mask behind the cell: for a cell of order 50, a
    // 420 x 420 hole gives 42 and other sizes give 49.
    if (auto* sprite = mask->GetComponent<SpriteRenderer>(); sprite && cell && !MaskKeepsOrder(hole))
        sprite->sortingOrder = cell->CalculateOrder() - MaskOrderBelowTarget(hole);
}

// The text is taken by value because the coroutine runs on after ShowTeach has returned. Its waits
// are in real time, so typing goes on even when game time is stopped.
Routine GameTeachUICtrl::TypeText(std::string text) {
    textPlaying = true;
    const size_t letters = TextLetters::Count(text);
    for (size_t i = 1; i <= letters; ++i) {
        if (Text* label = content.eText()) label->SetText(TextLetters::Prefix(text, i));
        co_await WaitForSecondsRealtime{kLetterSeconds};
    }
    if (Text* label = content.eText()) label->SetText(text);
    co_await WaitForSecondsRealtime{kGraceSeconds};
    textPlaying = false;
}

void GameTeachUICtrl::Update() {
    if (!Input::GetMouseButtonUp(0)) return;
    if (textPlaying) {
        textPlaying = false;
        StopAllCoroutines();
        if (Text* label = content.eText()) label->SetText(cur_desc);
        return;
    }
    // The callback is taken out before the teardown and run last, so if it calls ShowTeach again,
    // the new callback it stores is not cleared afterwards.
    CallBack callBack = std::exchange(teachCallBack, nullptr);
    RecoverThis();
    if (callBack) callBack();
}

void GameTeachUICtrl::ShowHand() {
    GameObject* h = hand.gObject.Get();
    if (!h) return;
    h->SetActive(true);
    if (RectTransform* rt = hand.eRectTransform()) rt->SetAnchoredPosition({curTargetViewPos.x, curTargetViewPos.y});
}

void GameTeachUICtrl::HideHand() {
    if (GameObject* h = hand.gObject.Get(); h && h->activeSelf()) h->SetActive(false);
}

void GameTeachUICtrl::RecoverThis() {
    HideHand();
    // The mask hangs under MapOthers in the board scene, not under this panel, so closing the
    // panel alone would leave it behind.
    if (GameObject* mask = cur_GameTeachSceneMask.Get()) Destroy(mask);
    cur_GameTeachSceneMask = nullptr;
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) ui->UIDestroy(DiruRori::UIModule::UIGameTeach);
}
