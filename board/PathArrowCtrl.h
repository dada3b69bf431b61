#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

class PathArrowItem;

// The parent of the path arrows: drives their blink (each arrow between its colour and white, or
// the whole stream through the five enemy colours when the path ends on a colour changer) and adds
// the three arrows of each new path segment.
class PathArrowCtrl : public Component {
public:
    int colorID = 0;
    int curColorID = 0;
    int colorIndex = 0;
    bool isRainbow = true;
    Color lastColor;
    Color targetColor;

    void InitState(int _cID, bool _isRainbow);
    void ChangeColor();
    Color GetCurColor() const;
    Routine WaitDoChangeColor();
    void RelieveColorAni();
    void StartAtkChange();
    // The three arrows that continue the stream onto the item just linked.
    void CreatSegmentArrows();
    std::vector<PathArrowItem*> ActiveArrows() const;

protected:
    void OnEnable() override;

private:
    void BlinkStep();
    RoutineHandle blink;
};
