/*
 * Runs a chapter page from its binding to its removal. Set stores the chapter and hands each node
 * its level, while ToShow and ToHide start a slide that ends in MoveEnd, where `state` decides
 * whether the page settles or is destroyed. Drags go the other way: Start relays them from the
 * page and its nodes into one pair of handlers, which ask the map view to change the chapter.
 */
#include "menus/UIPart_map.h"

#include "core/ui/PlinthEventListener.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "menus/UIMap.h"
#include "menus/UIPart_mapTag.h"

void UIPart_map::Awake() { CollectTags(); }

void UIPart_map::CollectTags() {
    mapTags.clear();
    if (Transform* tags = transform()->Find("Tags"))
        for (int i = 0; i < tags->childCount(); ++i)
            if (auto* tag = tags->GetChild(i)->gameObject()->GetComponent<UIPart_mapTag>()) mapTags.emplace_back(tag);
}

void UIPart_map::Start() {
    // The nodes get the same relays as the page, so a drag that begins on a node can switch the
    // chapter too.
    std::vector<GameObject*> relays = {gameObject()};
    for (const Ref<UIPart_mapTag>& tag : mapTags)
        if (UIPart_mapTag* t = tag.Get()) relays.push_back(t->gameObject());
    for (GameObject* go : relays) {
        PlinthEventListener* relay = PlinthEventListener::Get(go);
        relay->onBeginDrag = [self = Ref<UIPart_map>(this)](PointerEventData& e) {
            if (UIPart_map* page = self.Get()) page->OnBeginDrag(e);
        };
        relay->onDrag = [self = Ref<UIPart_map>(this)](PointerEventData& e) {
            if (UIPart_map* page = self.Get()) page->OnDrag(e);
        };
    }
}

void UIPart_map::Set(int p_chapterId, UIMap* p_ui) {
    chapterId = p_chapterId;
    mapView = p_ui;
    if (mapTags.empty()) CollectTags();
    Refresh();
}

void UIPart_map::Refresh() {
    // Child order is level order: the third node (i = 2) gets the chapter's first level plus 2.
    for (size_t i = 0; i < mapTags.size(); ++i)
        if (UIPart_mapTag* tag = mapTags[i].Get()) tag->Set(chapterId, UIMap::FirstLevel(chapterId) + static_cast<int>(i));
}

void UIPart_map::ToHide(int p_dir) {
    // The nodes stop taking taps before the slide starts, so a page on its way out cannot open a
    // level.
    for (const Ref<UIPart_mapTag>& tag : mapTags)
        if (UIPart_mapTag* t = tag.Get())
            if (auto* bt = t->gameObject()->GetComponent<Button>()) bt->SetInteractable(false);
    direction = p_dir;
    state = -1;
    // One page width to the side given by the sign: p_dir = -1 ends at x = -1080, p_dir = 1 at x =
    // 1080.
    targetPosX = static_cast<int>(p_dir * kPageWidth);
    Vector3 to = transform()->localPosition();
    to.x = static_cast<float>(targetPosX);
    Tweens::LocalMove(transform(), to, 0.5f)->SetEase(Ease::OutCubic)->OnComplete([self = Ref<UIPart_map>(this)] {
        if (UIPart_map* page = self.Get()) page->MoveEnd();
    });
}

void UIPart_map::ToShow(int p_dir) {
    // The direction is only recorded. The slide runs from wherever the page stands to x = 0, so
    // the caller has to place it beside the view first.
    direction = p_dir;
    state = 1;
    targetPosX = 0;
    Vector3 to = transform()->localPosition();
    to.x = 0;
    Tweens::LocalMove(transform(), to, 0.3f)->SetEase(Ease::Linear)->OnComplete([self = Ref<UIPart_map>(this)] {
        if (UIPart_map* page = self.Get()) page->MoveEnd();
    });
}

void UIPart_map::MoveEnd() {
    if (state != 1) {
        Object::Destroy(gameObject());
        return;
    }
    // Position and scale are set to their exact resting values first, because the punch swings
    // around the scale it starts from.
    transform()->SetLocalPosition(Vector3(0, 0, 0));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    Tweens::PunchScale(transform(), Vector3(0.1f, 0.1f, 0.1f), 1.0f);
}

void UIPart_map::OnBeginDrag(PointerEventData&) { dragMap = true; }

void UIPart_map::OnDrag(PointerEventData& p_data) {
    if (!dragMap) return;
    // Cleared before the delta is looked at, so a first step with no horizontal movement uses up
    // the drag without a switch.
    dragMap = false;
    UIMap* map = mapView.Get();
    if (!map) return;
    // The page follows the finger: a move to the right brings in the chapter on the left.
    if (p_data.delta.x > 0) map->BtSwitchLeftCallback();
    else if (p_data.delta.x < 0) map->BtSwitchRightCallback();
}
