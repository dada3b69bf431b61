#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class PointerEventData;
class UIMap;
class UIPart_mapTag;

// A chapter page of the map: ten level nodes on the chapter's art. It slides in and out when the
// chapter changes (a page sliding out destroys itself at the end) and turns the first step of a
// horizontal drag into one chapter switch.
class UIPart_map : public Component {
public:
    static constexpr float kPageWidth = 1080.0f;

    std::vector<Ref<UIPart_mapTag>> mapTags;
    int chapterId = 1;
    Ref<UIMap> mapView;
    // 0 before any slide, 1 once sliding in (kept after), -1 once sliding out.
    int state = 0;
    int direction = 0;
    int targetPosX = 0;
    bool dragMap = false;

    void Set(int p_chapterId, UIMap* p_ui);
    void Refresh();
    void ToShow(int p_dir);
    void ToHide(int p_dir);
    void MoveEnd();
    void OnBeginDrag(PointerEventData& p_data);
    void OnDrag(PointerEventData& p_data);

protected:
    void Awake() override;
    void Start() override;

private:
    // The nodes under "Tags". A page made under a panel still hidden behind the switch curtain is
    // set before it wakes: it collects them then.
    void CollectTags();
};
