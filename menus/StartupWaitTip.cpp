/*
 * Tells the player, under the loading tag, which server start-up is waiting for or why it has to
 * wait. Start notes the real time, and Update then decides each frame whether the line is due,
 * fills it and keeps the quit question on top. Once the server clock is set, Update removes the
 * line and the component itself.
 */
#include "menus/StartupWaitTip.h"

#include "core/ServerState.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_AlertWindow.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetworkSendMgr.h"
#include "net/ServerMgr.h"

std::string StartupWaitTip::TriedAddress() {
    if (NetworkSendMgr* send = NetworkSendMgr::RawInstance())
        if (const auto& server = send->currentServer())
            return server->ip + ":" + std::to_string(server->port);
    return ServerMgr::address_serverList();
}

std::string StartupWaitTip::WaitText(const std::string& p_address) {
    return "No answer from the server at " + p_address + " yet. Still trying...";
}

void StartupWaitTip::Start() { _started = Time::realtimeSinceStartup; }

// The text is made on first use and kept in _line. Until the UI manager and its loading tag exist
// the result is null, and the next Update tries again.
Text* StartupWaitTip::Line() {
    if (Text* line = _line.Get()) return line;
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    GameObject* tag = ui ? ui->loadingUI.Get() : nullptr;
    if (!tag) return nullptr;
    GameObject* go = GameObject::CreateWith<RectTransform>("waitTip", tag);
    auto* rect = go->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, -260});
    rect->SetSizeDelta({960, 160});
    Text* line = go->AddComponent<Text>();
    line->SetFontSize(40);
    line->SetColor(Color::white());
    line->SetAlignment(TextAnchor::MiddleCenter);
    // The line is wide, so it must not catch taps meant for what lies behind it.
    line->raycastTarget = false;
    _line = line;
    return line;
}

void StartupWaitTip::Update() {
    if (!(ServerState::server_time == DateTime::MinValue())) {
        // The line is an object of its own under the loading tag, so destroying this component
        // would leave it standing.
        if (GameObject* line = _line ? _line->gameObject() : nullptr) Destroy(line);
        Destroy(this);
        return;
    }
    // A known reason (a full server, a server list naming no usable server) shows at once.
    NetworkSendMgr* send = NetworkSendMgr::RawInstance();
    const std::string why = send ? send->WaitText() : std::string();
    // With no known reason, 3 seconds of waiting show nothing and 4 seconds show the address.
    if (why.empty() && Time::realtimeSinceStartup - _started < kDelay) return;
    if (Text* line = Line()) line->SetText(why.empty() ? WaitText(TriedAddress()) : why);
    // The quit question goes above the loading tag, which would otherwise catch its taps.
    if (UI_AlertWindow* alert = UI_AlertWindow::Instance()) {
        DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
        Transform* window = alert->transform();
        if (ui && window->parent() != ui->transform()) window->SetParent(ui->transform(), false);
        window->SetAsLastSibling();
    }
}
