/*
 * Runs the debug panel: Awake makes it the current instance and points the global debug log at it,
 * then Start wires the controls and empties the log text. Log lines arrive through the static Log,
 * which passes them to the live panel's Append. The commands that change the account return early
 * when none is loaded and save after their change. Typed numbers go through IntOf, so bad text
 * changes nothing.
 */
#include "menus/UI_Test.h"

#include <charconv>

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/ServerState.h"
#include "core/ui/UIMgr.h"
#include "engine/log/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(UI_Test);

using Ostframework::ConfigLoadMgr;

namespace {
// Accepts the text only when the whole of it is one integer: "12" gives 12, while "", "12a", " 12"
// and a value too large for int give nothing.
std::optional<int> IntOf(const std::string& p_text) {
    int value = 0;
    const char* end = p_text.data() + p_text.size();
    auto [at, error] = std::from_chars(p_text.data(), end, value);
    if (error != std::errc() || at != end || p_text.empty()) return std::nullopt;
    return value;
}

void RefreshPanels() {
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) ui->UIRefresh();
}
}  // namespace

UI_Test* UI_Test::Place(GameObject* p_parent) {
    if (!ServerState::isTestServer) return nullptr;
    GameObject* panel = Instantiate(Resources::Load<Template>(path_prefab), p_parent);
    return panel ? panel->GetComponent<UI_Test>() : nullptr;
}

void UI_Test::Awake() {
    UI_TestBase::Awake();
    TakeInstance();
    DiruRori::Global::debugLog = &UI_Test::Log;
}

void UI_Test::Start() {
    test.eButton()->onClick.AddListener([this] { BtTestCallback(); });
    unlockLevel.eButton()->onClick.AddListener([this] { BtUnlockLevelCallback(); });
    getEquipCAD.eButton()->onClick.AddListener([this] { BtGetEquipCADCallback(); });
    clearSave.eButton()->onClick.AddListener([this] { BtClearSaveCallback(); });
    clearHeroHp.eButton()->onClick.AddListener([this] { BtClearHeroHpCallback(); });
    adsValidate.eButton()->onClick.AddListener([this] { BtAdsValidateCallback(); });
    // Set without notifying and before the listener is added; the flag is static, so a new panel
    // shows the value the last one left.
    ignoreTicket.eToggle()->SetIsOnWithoutNotify(ignoreLack);
    ignoreTicket.eToggle()->onValueChanged.AddListener([this](bool on) { TgIgnoreTicketCallback(on); });
    if (ServerState::isTestServer) test.gObject->SetActive(true);
    logStr.clear();
    Content.eText()->SetText(logStr);
}

void UI_Test::Log(const std::string& p_log) {
    if (UI_Test* panel = Instance()) panel->Append(p_log);
}

void UI_Test::Append(const std::string& p_log) {
    // The log depends on the button, not the window: lines are kept while the window is closed and
    // dropped while the button is inactive.
    if (!test.gObject || !test.gObject->activeSelf()) return;
    logStr += Str(Time::realtimeSinceStartup, p_log, "\n");
    if (logStr.size() > kMaxLogBytes) {
        // Drop whole lines from the front.
        size_t cut = logStr.find('\n', logStr.size() - kMaxLogBytes);
        // At 8200 bytes the search starts at index 8; a newline found at 40 removes 41 bytes and
        // leaves 8159.
        logStr.erase(0, cut == std::string::npos ? logStr.size() - kMaxLogBytes : cut + 1);
    }
    Content.eText()->SetText(logStr);
}

void UI_Test::BtTestCallback() { testWindow.gObject->SetActive(!testWindow.gObject->activeSelf()); }

void UI_Test::BtClearSaveCallback() { KeyValueStore::Default().DeleteAll(); }

void UI_Test::BtClearHeroHpCallback() {
    if (!LocalSaveMgr::accountDat) return;
    LocalSaveMgr::RemoveHeroHp(5, -1);
    LocalSaveMgr::Save();
    RefreshPanels();
}

std::pair<int, int> UI_Test::LevelRange(const std::string& p_min, const std::string& p_max) {
    std::optional<int> low = IntOf(p_min), high = IntOf(p_max);
    const auto& levels = ConfigLoadMgr::cof_LevelManager.dict;
    if (!low || !high || levels.empty()) return {1, 0};
    // With levels 1 to 50 in the table, 0 and 99 become 1 to 50, while 60 and 70 become 60 to 50,
    // which is empty. The clamp also keeps a huge typed bound from causing a long loop.
    return {std::max(*low, levels.begin()->first), std::min(*high, levels.rbegin()->first)};
}

void UI_Test::BtUnlockLevelCallback() {
    if (!LocalSaveMgr::accountDat) return;
    const std::string& typedMin = minLevel.eInputField()->text();
    const std::string& typedMax = maxLevel.eInputField()->text();
    // LevelRange answers bad text with an empty range too, but returning here also skips the save
    // and the refresh.
    if (!IntOf(typedMin) || !IntOf(typedMax)) return;
    auto [low, high] = LevelRange(typedMin, typedMax);
    for (int level = low; level <= high; ++level)
        if (ConfigLoadMgr::cof_LevelManager.JudgeHasData(level)) LocalSaveMgr::PassLevel(level, {1, 2, 3});
    LocalSaveMgr::Save();
    RefreshPanels();
}

void UI_Test::BtGetEquipCADCallback() {
    if (!LocalSaveMgr::accountDat) return;
    std::optional<int> id = IntOf(equipId.eInputField()->text());
    if (!id) return;
    if (!ConfigLoadMgr::equipConfigMgr.JudgeHasData(*id)) {
        Append(Str("no equipment ", *id));
        return;
    }
    LocalSaveMgr::AddEquipmentCAD(*id);
    LocalSaveMgr::Save();
}

void UI_Test::BtAdsValidateCallback() { Append("ads: the local rewarded video service is integrated"); }

void UI_Test::TgIgnoreTicketCallback(bool p_on) { ignoreLack = p_on; }
