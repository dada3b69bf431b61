#pragma once
#include <array>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class GameObject;
class Image;
class Text;

// One level node of a chapter page: the level's number and goal icons, drawn cleared, current or
// locked from the save. A node reacts to a tap only while its body ("details") shows.
class UIPart_mapTag : public Component {
public:
    int chapterId = 1;
    int levelId = 1;

    Ref<Text> num;
    Ref<GameObject> currentPoint;
    Ref<GameObject> newArrow;
    Ref<GameObject> bossTag;
    Ref<GameObject> detail;
    Ref<Image> bg;
    std::array<Ref<Image>, 3> taskIcons;
    std::array<Ref<GameObject>, 3> bossTags_detail;

    void Set(int p_chapterId, int p_levelId);
    void Refresh();
    void ClickCallback();

    // The goal icon of goal p_task (1-3), reached or still open.
    static const char* TaskSprite(int p_task, bool p_reached);

protected:
    void Awake() override;
    void Start() override;

private:
    // Finds the node's parts; a node set before it wakes (its page made behind the switch curtain)
    // finds them then.
    void Bind();
    bool bound_ = false;
};
