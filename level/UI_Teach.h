#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "level/TeachInfo.h"

// Minimal stand-in for the tutorial dialogue overlay until the level screen's tutorial lands: it
// opens "UIPrefabs/UI_Teach" through the panel manager, or queues the tutorial with the
// application object when an overlay is already open.
class UI_Teach : public Component {
public:
    static UI_Teach* Instance() { return instance.Get(); }
    static void EnableTeach(int p_teachSaveID, const std::vector<TeachInfo>& p_infos);

    int teachSaveID = 0;
    std::vector<TeachInfo> infos;

protected:
    void Awake() override { instance = this; }

private:
    static inline Ref<UI_Teach> instance;
};
