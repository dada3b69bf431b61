#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class PathArrowItem;

// The board. This holds what the rule book calls on it: the phase hand-offs of a turn (empty here;
// board building and the turn phases fill them in) and the arrow stream of the linked path.
class MapCtrl : public Component {
public:
    Ref<GameObject> obj_paths;
    Vector3 creatPathPos{};

    // True when a creation chain has started after the walk.
    virtual bool DoubleAtkToCreat() { return false; }
    virtual void DetectionOtherAtk() {}
    virtual void ResetMapObjects() {}
    virtual void DoNextPVP1V1ReceiveDoOtherAtk() {}

    // One arrow at `_startPos`, heading for the last item of the path.
    void DoCreatPaths_havePos(const Vector3& _startPos);
    // Ends the stream: arrows stop blinking and every active arrow is recycled.
    void RecoverPaths();

protected:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    // An arrow object under the arrow parent, reused when a recycled one is at hand.
    PathArrowItem* TakeArrow(const Vector3& _pos);
};
