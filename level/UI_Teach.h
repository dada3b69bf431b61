#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TeachInfo.h"
#include "core/ui/UIBase.h"
#include "core/ui/UI_TeachBase.h"
#include "engine/object/Ref.h"

class Graphic;

// The dialogue overlay that plays every tutorial: one step at a time, a speaker's head and name
// with the text typed letter by letter, and optionally a real object of the screen underneath
// lifted above the dark overlay and pointed at with the hand. When the last step is done the
// tutorial's id is recorded as finished, the save is written and the overlay closes. One overlay
// exists at a time; tutorials started meanwhile wait in the application object's queue.
class UI_Teach : public UI_TeachBase, public DiruRori::UIBase, public SingleInstance<UI_Teach> {
public:
    // Seconds of real time between two letters.
    static constexpr float kLetterSeconds = 0.01f;
    // The box's y without an object, and its distances below and above an object.
    static constexpr float kBoxYAlone = -570.0f;
    static constexpr float kBoxBelowObject = 900.0f;
    static constexpr float kBoxAboveObject = 200.0f;
    // The tutorial whose skip reports the first analytics guide step.
    static constexpr int kHubTeachId = 101;
    static constexpr int kHubSkipGuideStep = 10001;

    // Carries a tutorial that spans several panels from one panel to the next (-1: none). Lives
    // for the process only.
    static inline int nextTeachTag = -1;
    // The one entry point of every tutorial: opens the overlay, or queues the tutorial when one
    // is open.
    static void EnableTeach(int p_teachSaveID, std::vector<TeachInfo> p_infos);
    // EnableTeach, unless the same part of the tutorial (its id and its first step) is on the
    // overlay or waiting already: for screens that start their part on every refresh. The part a
    // screen before left on its way out (the result screen's, under the same id) is another part.
    static void EnableTeachOnce(int p_teachSaveID, const std::vector<TeachInfo>& p_infos);
    // Where the dialogue box stands for an object whose centre is at `objectY` in overlay space.
    static float DialogueY(bool hasObject, float objectY, int windowPosY);

    std::array<std::string, 3> _role_head{"teach_head1", "teach_head2", "teach_head3"};
    std::array<int, 3> _role_name{4003, 10165, 4001};

    std::vector<TeachInfo> teachs;
    int teachsIndex = 0;
    int _teachSaveID = 0;
    bool textPlaying = false;
    bool lockBt = true;
    std::string lastTeachText;
    Ref<GameObject> _buttonCache;
    Ref<GameObject> _buttonParentCache;
    int _btSiblingIndex = 0;

    void Set(int p_teachSaveID, std::vector<TeachInfo> p_info);
    void ShowTeach();
    void SetTeachBt();
    void BtCallback();
    void SelfCallback();
    void SkipCallback();
    void CustomDestroy();
    void Refresh() override {}
    // Gives the lifted object back before the overlay goes.
    void OnClose() override;

    // Goes on as a tap on the lifted object would when `obj` is the one lifted (a drag the step
    // asked for has been made); false otherwise.
    bool PassStepOf(GameObject* obj);
    // The last step is done and the overlay is on its way out (it goes at the end of the frame): a
    // tutorial started now waits for the next overlay.
    bool Closing() const { return _closing; }
    // The object lifted now (null when none).
    GameObject* LiftedObject() const { return _liftedTap >= 0 ? _buttonCache.Get() : nullptr; }

protected:
    void Awake() override;

private:
    Routine RefreshTextContent(std::string p_content);
    void ShowWholeText();
    // Puts the lifted object back under its former parent (destroyed when that parent is gone).
    void ReturnLiftedObject();
    Vector3 CentreOf(GameObject* obj) const;

    RoutineHandle _typing;
    bool _closing = false;
    // The lifted object's tap listener (-1: nothing lifted), and those on its parts that take taps.
    int _liftedTap = -1;
    std::vector<std::pair<Ref<GameObject>, int>> _innerTaps;
    // The lifted object's picture that let taps through before it was lifted (none: it caught them).
    Ref<Graphic> _liftedGraphic;
};
