#pragma once
#include <functional>

#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "menus/UI_SetBase.h"

// The settings panel: music, sound and vibration switches, and either the account actions (log
// out, delete the account; from the hub and the chapter map) or the level actions (quit the
// level, back to the game; from the level screen). At most one is open; opening it again only
// switches its mode. The switches are set from the save without running their handlers, so
// opening the panel changes and saves nothing.
class UI_Set : public UI_SetBase, public DiruRori::UIBase, public SingleInstance<UI_Set> {
public:
    // Opens the panel if none is open, then shows the level actions when p_showQuit is 1 and the
    // account actions otherwise.
    static void Create(int p_showQuit);
    // How the quit-level button tells the server that a running match is over (the match sender,
    // which stays silent against the AI opponent); set by the game's wiring.
    static inline std::function<void()> sendMatchEnd;
    void Show(int p_showQuit);

    void Refresh() override {}

    void TgMusicCallback(bool p_on);
    void TgSoundCallback(bool p_on);
    void TgVibrationCallback(bool p_on);
    void BtEscCallback();
    void BtQuitLevelCallback();
    void BtLogoutCallback();
    void BtDeleteAccountCallback();

protected:
    void Awake() override;
    void Start() override;
};
