#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class BaseMapItem;
class SkeletonAnimation;

// The behaviour half of every board object (the hero and every Obs_ class). The five selection
// operations are empty here; each linkable kind overrides them.
class BaseObs : public Component {
public:
    int pt_hp = 0;
    int hp = 0;
    int atk = 1;
    bool isSelect = false;
    Ref<BaseMapItem> baseMapItem;
    Ref<GameObject> atk_route;
    std::vector<std::vector<int>> atkArea;
    int high = 0;
    int wide = 0;
    int mapType = 0;
    int selectIndex = 0;
    Vector3 pt_scaleV3{1, 1, 1};
    Vector3 select_scaleV3{1.1f, 1.1f, 1.1f};

    virtual void MouseChoose() {}
    virtual void SelectThis(bool _isAddList) { (void)_isAddList; }
    virtual void RelieveSelectThis(bool _isInitiative) { (void)_isInitiative; }
    virtual void LastSelected() {}
    virtual void Die() {}

    // Stands this object in cell (`_high`, `_wide`) as `_mapType` at the world point `_pos`.
    void PlaceInCell(int _high, int _wide, int _mapType, const Vector3& _pos);
    // Readies a skeleton kept for its timing and events while sprites draw the figure: the skeleton
    // is set up and its own sprite renderer turned off. Returns `_skeleton` (null stays null).
    static SkeletonAnimation* TimingSkeleton(SkeletonAnimation* _skeleton);

protected:
    void Awake() override;
    // Cuts the path back to this object (the player touched it while linked): every later item is
    // unlinked from the last one down, then this object becomes the last item again.
    void CutPathBackToThis();
    // Links this object after the path's last item: the old last item hears that it is no longer
    // last, then this object is selected and added to the path.
    void LinkAfterLastItem();
    // A touch on an object of the plain enemy kind: a linked one cuts the path back to itself; an
    // unlinked one links after the last item when the link rules take `_mapType` with `_hp`.
    void ChooseOrLink(int _mapType, int _hp);
    // Selects this object on the path as `_mapType` (`_isAddList`: added as the new last item),
    // with `_atkValue` as its share of the path's attack value.
    void JoinPath(int _mapType, bool _isAddList, int _atkValue);
    // The unlink every linked object shares. By the player's touch (`_isInitiative`) the path is
    // cut back to this object and false is returned. Otherwise a linked object gives back
    // `_atkShare` of the path's attack value (0: it took none), is unselected, stops showing that
    // it is last and leaves the path; true is returned, so that the caller can undo its own looks.
    bool LeavePath(bool _isInitiative, int _atkShare);
    // Shows the sprite `_head` + `_value` on a digit object (its sprite renderer); a negative value
    // hides the digit.
    static void ShowDigit(GameObject* _digit, int _value, const std::string& _head = "number_");
    // The object of the child named `_name` (a digit, a part of the figure); null when there is none.
    GameObject* ChildObject(const std::string& _name) const;
};
