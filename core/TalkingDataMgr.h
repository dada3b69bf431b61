#pragma once
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's wrapper of the analytics service, with the names of every reported event. Reports go
// to the service as soon as they are made; the component only sets the service up.
class TalkingDataMgr : public Component, public SingleInstance<TalkingDataMgr> {
public:
    // The analytics app id (ServiceSettings): read when the wrapper starts.
    static inline std::string appId;

    static void Register();
    static void Login();
    // `p_dic` holds key, value, key, value...
    static void CustomEvent(const std::string& p_eventId, const std::vector<std::string>& p_dic = {});
    static void PassLevel(int p_levelId);
    // Reports a guide step once per account (recorded in the account's finished tutorials).
    static void FinishGuide(int p_id);

    // "level005" for ordinary levels, "challage1_3" for challenge level 1003.
    static std::string LevelName(int p_levelId);
    // "10003首次教学点击关卡1图标的"; just the id outside the known steps.
    static std::string GuideName(int p_id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool owner_ = false;
};
