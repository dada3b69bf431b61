#pragma once
#include <functional>
#include <string>

#include "core/SingleInstance.h"
#include "core/ui/E.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

// The spotlight of the in-level tutorial: four dark bars leave a hole over one board object, a
// dark square behind that object in the board scene makes it stand out, and a speaker types a
// line. The first release of the pointer completes the text (or is taken by the grace after it);
// the next one closes the spotlight and runs its callback once.
class GameTeachUICtrl : public UIManage, public SingleInstance<GameTeachUICtrl>, public DiruRori::UIBase {
public:
    using CallBack = std::function<void()>;

    // A height of exactly this frames a square of the width.
    static constexpr float kSquareHeight = 350.0f;
    static constexpr float kLetterSeconds = 0.01f;
    static constexpr float kDialogueYOverLowerTarget = 250.0f;
    static constexpr float kDialogueYOverUpperTarget = -760.0f;
    // A release this soon after the text has finished typing is still taken by the text.
    static constexpr float kGraceSeconds = 1.1f;
    // Scene-mask scale per UI unit of the hole.
    static constexpr float kMaskScalePerUnit = 0.007f;
    static constexpr const char* kSceneMaskPath = "Prefabs/SceneObj/gamescene_black";

    static GameTeachUICtrl* GetInstance() { return Instance(); }

    E black_l;
    E black_r;
    E black_u;
    E black_d;
    E dialogue;
    E head1;
    E name1;
    E content;
    E hand;

    Vector3 curTargetViewPos;
    bool textPlaying = false;
    Ref<GameObject> cur_GameTeachSceneMask;
    CallBack teachCallBack;
    std::string cur_desc;

    void ShowTeach(GameObject* target, const std::string& desc, CallBack callBack, float width, float yChange,
                   float height, const std::string& rolePos);
    void ShowHand();
    void HideHand();
    void RecoverThis();
    void Refresh() override {}

    // The hole framed for a width and height (a height of 350 gives a square).
    static Vector2 HoleSize(float width, float height);
    // The scene mask's scale for a hole, and how its drawing order relates to the target's
    // (nothing for 350 x 350: the order stays).
    static Vector3 MaskScale(Vector2 hole);
    static bool MaskKeepsOrder(Vector2 hole);
    static int MaskOrderBelowTarget(Vector2 hole);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowLockLook(GameObject* target, float width, float yChange, float height);
    Routine TypeText(std::string text);

};
