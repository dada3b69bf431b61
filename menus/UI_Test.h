#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "engine/object/Ref.h"
#include "menus/UI_TestBase.h"

// The debug panel of test-server builds: a small button that opens a window of test commands
// (pass a range of levels, add an equipment design, clear the device's saves, take hit points,
// let every goods check pass, check the ad service) and a log of the recent pause and resume
// notices. It is placed beside the panels at start-up, only while the test-server flag is set.
class UI_Test : public UI_TestBase, public DiruRori::UIBase, public SingleInstance<UI_Test> {
public:
    // The log keeps its newest text up to this many bytes.
    static constexpr size_t kMaxLogBytes = 8 * 1024;

    static inline bool ignoreLack = false;

    std::string logStr;

    // Puts the panel under `p_parent` when the test-server flag is set; null otherwise.
    static UI_Test* Place(GameObject* p_parent);
    static void Log(const std::string& p_log);

    void Refresh() override {}

    void BtTestCallback();
    void BtClearSaveCallback();
    void BtClearHeroHpCallback();
    void BtUnlockLevelCallback();
    void BtGetEquipCADCallback();
    void BtAdsValidateCallback();
    void TgIgnoreTicketCallback(bool p_on);

    // The levels to pass for the typed bounds, clamped to the level table; empty when either
    // bound is not an integer or the range holds no level.
    static std::pair<int, int> LevelRange(const std::string& p_min, const std::string& p_max);

protected:
    void Awake() override;
    void Start() override;

private:
    void Append(const std::string& p_log);
};
