#pragma once
#include <vector>

#include "core/DateTime.h"
#include "core/ui/UIBase.h"
#include "core/TeachInfo.h"
#include "menus/UI_MainBase.h"

class NightAndDay;

// The hub: a scrolling street of five buildings (match hub, clinic, hero, workshop, tasks), each
// locked or open by the features the account has, with red points where something waits; the
// currencies, the hero's hit points, a day or night sky, and the buttons to settings, notice,
// store and the chapter map. The first hub of a run plays the landing film, and the hub starts
// the menu tutorials that belong to it.
class UI_Main : public UI_MainBase, public DiruRori::UIBase {
public:
    // Features of AccountSave.functionActive that open buildings.
    static constexpr int kFeatureMatch = 1;
    static constexpr int kFeatureClinic = 2;
    static constexpr int kFeatureWorkshop = 4;
    static constexpr int kFeatureWorkshopToo = 5;
    // Levels whose first pass unlocks the match hub and the workshop (named in the lock prompt).
    static constexpr int kMatchUnlockLevel = 5;
    static constexpr int kWorkshopUnlockLevel = 3;
    // The longest the landing waits for its film to get ready.
    static constexpr float kFilmReadySeconds = 2.0f;

    void Refresh() override;
    void TeachCheck();

    void BtSetCallback();
    void BtNoticeCallback();
    void BtStartCallback();
    void BtStoreCallback();
    void BtRocket01Callback();
    void BtRocket02Callback();
    void BtRocket03Callback();
    void BtRocket04Callback();
    void BtRocket05Callback();
    void BtTipCallback(int p_index);

    Routine PlayRocketAnimation();

    // The sky for a local time: night before 07:00 and from 18:00 on.
    static int SkyAt(const DateTime& p_localTime);

protected:
    void Start() override;

private:
    void RefreshLocks();
    static bool HasFeature(int p_feature);
    void SetSigns(bool p_shown);
    void ScrollTo(E& p_building);
};
