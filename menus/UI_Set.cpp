/*
 * Shows the saved switches, writes each change back at once, and carries out the account or level
 * actions. Create finds the open panel through the single instance taken in Awake, and Show then
 * picks which buttons are visible. Leaving a level or the account does its saving or repairs
 * before the screens change.
 */
#include "menus/UI_Set.h"

#include "board/BaseConfigs.h"
#include "core/AudioMgr.h"
#include "core/FirstScene.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_AlertWindow.h"
#include "engine/object/SceneManager.h"
#include "menus/LoginMgr.h"
#include "core/ui/UiWidgets.h"
#include "net/NetworkSendMgr.h"

using DiruRori::UIMgr;

using UiWidgets::PlaySound;

void UI_Set::Create(int p_showQuit) {
    if (!Instance()) UIMgr::Instance()->UICreate(path_prefab, false);
    // The instance is asked for again because a panel just created registers itself in Awake.
    if (UI_Set* panel = Instance()) panel->Show(p_showQuit);
}

void UI_Set::Awake() {
    UI_SetBase::Awake();
    TakeInstance();
}

void UI_Set::Show(int p_showQuit) {
    // Only 1 means a level; any other value gives the account buttons.
    const bool level = p_showQuit == 1;
    for (E* button : {&quit, &backGame}) button->gObject->SetActive(level);
    for (E* button : {&esc, &logout, &delete_}) button->gObject->SetActive(!level);
}

void UI_Set::Start() {
    esc.eButton()->onClick.AddListener([this] { BtEscCallback(); });
    backGame.eButton()->onClick.AddListener([this] { BtEscCallback(); });
    quit.eButton()->onClick.AddListener([this] { BtQuitLevelCallback(); });
    logout.eButton()->onClick.AddListener([this] { BtLogoutCallback(); });
    delete_.eButton()->onClick.AddListener([this] { BtDeleteAccountCallback(); });
    music.eToggle()->SetIsOnWithoutNotify(LocalSaveMgr::globalDat.musicSwitch == 1);
    sound.eToggle()->SetIsOnWithoutNotify(LocalSaveMgr::globalDat.soundSwitch == 1);
    vibration.eToggle()->SetIsOnWithoutNotify(LocalSaveMgr::globalDat.vibrationSwitch == 1);
    music.eToggle()->onValueChanged.AddListener([this](bool on) { TgMusicCallback(on); });
    sound.eToggle()->onValueChanged.AddListener([this](bool on) { TgSoundCallback(on); });
    vibration.eToggle()->onValueChanged.AddListener([this](bool on) { TgVibrationCallback(on); });
}

void UI_Set::TgMusicCallback(bool p_on) {
    PlaySound("currency_button");
    // With an audio manager the switch goes through it; without one the setting is written here
    // directly, so the choice is saved either way.
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetMusicSwitch(p_on ? 1 : 0);
    else LocalSaveMgr::globalDat.musicSwitch = p_on ? 1 : 0;
    LocalSaveMgr::Save();
}

void UI_Set::TgSoundCallback(bool p_on) {
    // The click is requested before the switch changes, so it is played under the old setting.
    PlaySound("currency_button");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetAudioSwitch(p_on ? 1 : 0);
    else LocalSaveMgr::globalDat.soundSwitch = p_on ? 1 : 0;
    LocalSaveMgr::Save();
}

void UI_Set::TgVibrationCallback(bool p_on) {
    PlaySound("currency_button");
    LocalSaveMgr::globalDat.vibrationSwitch = p_on ? 1 : 0;
    LocalSaveMgr::Save();
}

void UI_Set::BtEscCallback() {
    PlaySound("BTN2");
    UIMgr::Instance()->UIDestroy(path_prefab, false);
}

void UI_Set::BtQuitLevelCallback() {
    // The match end is sent only for a one-on-one match and only when the sender has been wired.
    if (BaseConfigs::GetInstance().gameType == BaseConfigs::GameType::PVP_PWS_1V1 && sendMatchEnd) sendMatchEnd();
    LocalSaveMgr::AutoRepairEquipment();
    PlaySound("BTN2");
    UIMgr* ui = UIMgr::Instance();
    // The level's screen goes first, then the map is opened with this panel named as the one to
    // close, and the scene is loaded last.
    ui->UIDestroy(DiruRori::UIModule::UIGame);
    ui->UICreate(DiruRori::UIModule::UIMap, true, {path_prefab});
    SceneManager::LoadScene(FirstScene::kName);
}

void UI_Set::BtLogoutCallback() {
    PlaySound("BTN2");
    // Progress is saved while the account is still logged in.
    LocalSaveMgr::Save();
    LoginMgr::Logout();
}

void UI_Set::BtDeleteAccountCallback() {
    // Deletion takes two confirmations: the second alert is created by the first one's action, and
    // only its own action sends the request. Neither lambda captures the panel, so both work even
    // if it has closed.
    UI_AlertWindow::Create(10022, 10023, 10024, [] {
        UI_AlertWindow::Create(10171, 10172, 10173, [] {
            if (NetworkSendMgr* send = NetworkSendMgr::Instance()) send->DeleteAccount();
        });
    });
}
