/*
 * Plays a tutorial step by step over the screen, one overlay at a time. EnableTeach opens the
 * overlay or queues the tutorial behind the open one; Set then loads the steps, and ShowTeach
 * shows the one at teachsIndex. A step may point at an object, which SetTeachBt moves into the
 * overlay so that it can be tapped, and ReturnLiftedObject must put back before the step changes
 * or the overlay closes. Taps arrive through SelfCallback, BtCallback and SkipCallback, and
 * running past the last step leads to CustomDestroy.
 */
#include "level/UI_Teach.h"

#include <algorithm>
#include <utility>

#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "level/TextLetters.h"


// Registered here: every caller of the overlay links this file.
REGISTER_COMPONENT(UI_Teach);

void UI_Teach::EnableTeach(int p_teachSaveID, std::vector<TeachInfo> p_infos) {
    if (Instance()) {
        DiruRori::Global::Instance()->AddNextTeach(TeachQueue(p_teachSaveID, std::move(p_infos)));
        return;
    }
    DiruRori::UIMgr::Instance()->UICreate(path_prefab, false);
    if (UI_Teach* overlay = Instance()) overlay->Set(p_teachSaveID, std::move(p_infos));
}

namespace {
// Compares the id and the first step's text and object, which tells apart several parts that share
// one id. Two empty lists under the same id count as equal.
bool SamePart(int p_id, const std::vector<TeachInfo>& p_steps, int p_otherId, const std::vector<TeachInfo>& p_other) {
    if (p_id != p_otherId || p_steps.empty() != p_other.empty()) return false;
    return p_steps.empty() ||
           (p_steps[0].content == p_other[0].content && p_steps[0].button.Get() == p_other[0].button.Get());
}
}  // namespace

void UI_Teach::EnableTeachOnce(int p_teachSaveID, const std::vector<TeachInfo>& p_infos) {
    // An overlay that is already closing doesn't count as showing the part, so the same part may
    // be asked for again. The queue is searched as well, or repeated calls would line up copies.
    if (UI_Teach* open = Instance(); open && !open->Closing() && SamePart(p_teachSaveID, p_infos, open->_teachSaveID, open->teachs))
        return;
    if (DiruRori::Global* global = DiruRori::Global::Instance())
        for (const TeachQueue& waiting : global->teachCache)
            if (SamePart(p_teachSaveID, p_infos, waiting.teachSaveID, waiting.infos)) return;
    EnableTeach(p_teachSaveID, p_infos);
}

float UI_Teach::DialogueY(bool hasObject, float objectY, int windowPosY) {
    if (!hasObject) return kBoxYAlone;
    // A windowPosY of 0 means the height is worked out: below an object in the upper half, above
    // one at or under the middle, so the box keeps clear of it.
    if (windowPosY != 0) return static_cast<float>(windowPosY);
    return objectY > 0 ? objectY - kBoxBelowObject : objectY + kBoxAboveObject;
}

void UI_Teach::Awake() {
    UI_TeachBase::Awake();
    TakeInstance();
    // Global reaches the overlay through these two hooks, so its callers need not name this class.
    DiruRori::Global::isTeachOpen = [] { return Instance() != nullptr; };
    DiruRori::Global::enableTeach = &UI_Teach::EnableTeach;
    // The listeners hold a Ref rather than a bare pointer, so a tap that comes after the overlay
    // is destroyed finds null and does nothing.
    Ref<UI_Teach> self = this;
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([self] {
        if (UI_Teach* t = self.Get()) t->SelfCallback();
    });
    if (GameObject* s = skip.gObject.Get())
        PlinthEventListener::Get(s)->onPointerClickNoParameter.AddListener([self] {
            if (UI_Teach* t = self.Get()) t->SkipCallback();
        });
}

// Covers closes that don't pass through CustomDestroy. After CustomDestroy nothing is lifted any
// more, and the call has no effect.
void UI_Teach::OnClose() { ReturnLiftedObject(); }

void UI_Teach::Set(int p_teachSaveID, std::vector<TeachInfo> p_info) {
    transform()->SetAsLastSibling();
    teachsIndex = 0;
    _teachSaveID = p_teachSaveID;
    teachs = std::move(p_info);
    ShowTeach();
}

void UI_Teach::ShowTeach() {
    if (teachsIndex >= static_cast<int>(teachs.size())) {
        CustomDestroy();
        return;
    }
    // Two typing coroutines would write to the same label in turn, so the previous step's is
    // stopped first.
    if (_typing) StopCoroutine(_typing);
    textPlaying = false;
    if (GameObject* h = hand.gObject.Get()) h->SetActive(false);
    const TeachInfo& step = teachs[teachsIndex];
    lockBt = step.lockButton;
    GameObject* object = step.button.Get();
    // A step without an object lifts nothing, whatever an earlier step left unlifted.
    _buttonCache = object;
    // Measured in the overlay's own space, the one the dialogue box is placed in, and taken before
    // the object is moved.
    const float objectY = object ? transform()->InverseTransformPoint(CentreOf(object)).y : 0.0f;
    if (RectTransform* box = dialogue.eRectTransform())
        box->SetAnchoredPosition({0, DialogueY(object != nullptr, objectY, step.windowPosY)});
    GameObject* box = dialogue.gObject.Get();
    if (step.roleId == TeachInfo::kNoSpeaker || step.roleId < 0 || step.roleId >= static_cast<int>(_role_head.size())) {
        if (box) box->SetActive(false);
        // With no speaker there is no text to wait for, so the object is lifted at once. In a
        // spoken step the typing coroutine lifts it when the text is complete.
        SetTeachBt();
    } else {
        if (box) box->SetActive(true);
        // The previous step may have used the other side, so both heads and names are hidden
        // before one pair is shown.
        for (E* part : {&head1, &head2, &name1, &name2})
            if (GameObject* go = part->gObject.Get()) go->SetActive(false);
        const bool left = step.rolePosIndex == 0;
        E& head = left ? head1 : head2;
        E& name = left ? name1 : name2;
        if (GameObject* go = head.gObject.Get()) go->SetActive(true);
        if (GameObject* go = name.gObject.Get()) go->SetActive(true);
        if (Image* img = head.eImage()) img->SetSprite(DiruRori::Global::Instance()->GetSprite(_role_head[step.roleId]));
        if (Text* label = name.eText()) label->SetText(WordStork::GetWord(_role_name[step.roleId]));
        _typing = StartCoroutine(RefreshTextContent(step.content));
    }
    if (GameObject* s = skip.gObject.Get()) s->SetActive(step.skip);
}

Routine UI_Teach::RefreshTextContent(std::string p_content) {
    textPlaying = true;
    lastTeachText = p_content;
    const size_t letters = TextLetters::Count(p_content);
    for (size_t i = 0;; ++i) {
        Text* label = content.eText();
        // Also true when ShowWholeText has filled the label: the coroutine sees the full text on
        // its next wake and finishes from here, so a tap that hurries the text still leads to the
        // lift.
        if (i >= letters || !label || label->text() == p_content) {
            textPlaying = false;
            if (_buttonCache) SetTeachBt();
            co_return;
        }
        label->SetText(TextLetters::Prefix(p_content, i + 1));
        // Waits in real time, so the text goes on even while the game's time scale is 0.
        co_await WaitForSecondsRealtime{kLetterSeconds};
    }
}

void UI_Teach::ShowWholeText() {
    if (Text* label = content.eText()) label->SetText(lastTeachText);
}

Vector3 UI_Teach::CentreOf(GameObject* obj) const {
    if (auto* rt = obj->GetComponent<RectTransform>()) {
        // Corners 0 and 2 are opposite, so their midpoint is the visible centre wherever the pivot
        // lies.
        const auto corners = rt->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return obj->transform()->position();
}

void UI_Teach::SetTeachBt() {
    GameObject* object = _buttonCache.Get();
    // A tap id of 0 or more means something is lifted already. Lifting twice would record the
    // overlay as the object's parent and lose its real place.
    if (!object || _liftedTap >= 0) return;
    Transform* t = object->transform();
    // Index and parent are read before SetParent changes both; ReturnLiftedObject needs them to
    // restore the object.
    _btSiblingIndex = t->GetSiblingIndex();
    _buttonParentCache = t->parent() ? t->parent()->gameObject() : nullptr;
    t->SetParent(transform(), true);
    // Second among the overlay's children, so it draws over the first child and under the rest;
    // the hand goes last and lies on top.
    t->SetSiblingIndex(1);
    if (GameObject* h = hand.gObject.Get()) {
        h->SetActive(true);
        h->transform()->SetPosition(CentreOf(object));
        h->transform()->SetAsLastSibling();
    }
    // The lifted object must catch the finger itself, or a locked step could never be left: a
    // picture that lets taps through (a box or a counter) takes them while it is lifted.
    _liftedGraphic = nullptr;
    if (Graphic* picture = object->GetComponent<Graphic>(); picture && !picture->raycastTarget) {
        picture->raycastTarget = true;
        // Remembered only if the flag was changed here, so that a graphic which took taps from the
        // start isn't switched off on return.
        _liftedGraphic = picture;
    }
    Ref<UI_Teach> self = this;
    auto next = [self] {
        if (UI_Teach* teach = self.Get()) teach->BtCallback();
    };
    _liftedTap = PlinthEventListener::Get(object)->onPointerClickNoParameter.AddListener(next);
    // A tap on a part of it that takes taps itself (a button in a box) is a tap on it too.
    _innerTaps.clear();
    // Walks all descendants with an explicit stack. A part with its own click handler keeps the
    // tap from reaching the lifted object, so it gets the same listener, and each id is stored for
    // removal later.
    std::vector<Transform*> below{t};
    while (!below.empty()) {
        Transform* at = below.back();
        below.pop_back();
        for (int i = 0; i < at->childCount(); ++i) {
            GameObject* part = at->GetChild(i)->gameObject();
            below.push_back(part->transform());
            const auto& parts = part->components();
            if (std::any_of(parts.begin(), parts.end(), [](Component* c) { return dynamic_cast<IPointerClickHandler*>(c); }))
                _innerTaps.emplace_back(part, PlinthEventListener::Get(part)->onPointerClickNoParameter.AddListener(next));
        }
    }
}

void UI_Teach::ReturnLiftedObject() {
    GameObject* object = _buttonCache.Get();
    if (_liftedTap < 0) return;
    // Marked as returned before anything else, so a nested or repeated call stops at the check
    // above.
    const int tap = std::exchange(_liftedTap, -1);
    _buttonCache = nullptr;
    if (GameObject* h = hand.gObject.Get()) h->SetActive(false);
    if (Graphic* picture = _liftedGraphic.Get()) picture->raycastTarget = false;
    _liftedGraphic = nullptr;
    for (const auto& [part, partTap] : std::exchange(_innerTaps, {}))
        if (GameObject* go = part.Get())
            if (auto* relay = go->GetComponent<PlinthEventListener>()) relay->onPointerClickNoParameter.RemoveListener(partTap);
    if (!object) return;
    if (auto* relay = object->GetComponent<PlinthEventListener>()) relay->onPointerClickNoParameter.RemoveListener(tap);
    GameObject* parent = _buttonParentCache.Get();
    // The panel it came from is gone, so there is no place to return to, and leaving the object
    // under the overlay would strand it.
    if (!parent) {
        Destroy(object);
        return;
    }
    object->transform()->SetParent(parent->transform(), true);
    // The index can only be set once the old parent is back, since it counts among that parent's
    // children.
    object->transform()->SetSiblingIndex(_btSiblingIndex);
}

void UI_Teach::BtCallback() {
    ReturnLiftedObject();
    // ReturnLiftedObject leaves the cache alone when nothing was lifted, so it is cleared here
    // too.
    _buttonCache = nullptr;
    ++teachsIndex;
    ShowTeach();
}

bool UI_Teach::PassStepOf(GameObject* obj) {
    // Lets other code complete the step for its object without a tap; false means that object
    // isn't the lifted one and nothing changed.
    if (!obj || LiftedObject() != obj) return false;
    BtCallback();
    return true;
}

void UI_Teach::SelfCallback() {
    // While text is typing, a tap only completes it, so the player can't pass a step before its
    // text is shown.
    if (textPlaying) {
        ShowWholeText();
        return;
    }
    if (LiftedObject()) {
        // A locked step ignores taps beside the object and moves on only through the object
        // itself.
        if (!lockBt) BtCallback();
        return;
    }
    ++teachsIndex;
    ShowTeach();
}

void UI_Teach::SkipCallback() {
    if (_teachSaveID == kHubTeachId) TalkingDataMgr::FinishGuide(kHubSkipGuideStep);
    ReturnLiftedObject();
    // Jumps to the last step instead of closing, so that step is still shown and the tutorial ends
    // in the usual way.
    teachsIndex = static_cast<int>(teachs.size()) - 1;
    ShowTeach();
}

void UI_Teach::CustomDestroy() {
    _closing = true;
    // The lifted object is a child of the overlay by now and would be destroyed along with it, so
    // it goes back first.
    ReturnLiftedObject();
    if (LocalSaveMgr::accountDat) {
        // Recorded and saved before the overlay goes, so a finished tutorial is in the save even
        // if the game stops right after.
        LocalSaveMgr::TeachFinish(_teachSaveID);
        LocalSaveMgr::Save();
    }
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false);
}
