#pragma once
#include <functional>
#include <string>

#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

// A goal icon's flight on the level screen: pops at the centre, wobbles and arcs into its slot in
// the goal box, which takes the picture on arrival (or the callback runs). Without a slot it
// vanishes after the wobble. Destroys its object when done.
class GameTaskStateAni : public UIManage {
public:
    Ref<GameObject> target;
    std::string targetChangeSpriteName;
    std::function<void()> cur_action;
    std::string fx = "l";

    void InitState(GameObject* _target, const std::string& _targetChangeSpriteName, const std::string& _fx);
    void InitState(GameObject* _target, std::function<void()> _action, const std::string& _fx);

    void GetKeyBox_0();
    void GetKeyBox_1();
    void GetKeyBox_2();
    void RecoverThis();

    // The sideways bend of the arc, in board units (the side "l" bends one way, any other the other).
    static float BendOf(const std::string& _fx) { return _fx == "l" ? -2.5f : 2.5f; }

private:
    void Pop();
};
