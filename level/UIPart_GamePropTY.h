#pragma once
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// One pick-up counter of the level screen (template "UIPrefabs/UIPart_GamePropTY"; the coin counter
// is the same widget inside the panel): the goods' icon (child 0) and the count (child 1).
class UIPart_GamePropTY : public UIManage {
public:
    int mapType = 0;
    Ref<Image> Ima_icon;
    Ref<Text> Text_count;
    int haveNumer = 0;

    // The counter's goods kind; the count starts again from 0 (the text keeps what it shows until
    // the next addition).
    void InitState(int _type);
    // Adds to the count, with the pick-up sound of its kind.
    void AddNumber(int _num);

protected:
    void Awake() override;
};
