/*
 * Fills in the version text, hooks a tap listener on the panel's own object and starts the title
 * music. A tap is reported as an event before the login panel is asked for.
 */
#include "menus/UI_Logo.h"

#include "core/AudioMgr.h"
#include "core/PromptWords.h"
#include "core/WordStork.h"
#include "core/TalkingDataMgr.h"
#include "core/VersionCtrl.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "net/ServerMgr.h"

namespace {
constexpr const char* kLoginPanel = "UIPrefabs/UI_Login";
}

std::string UI_Logo::VersionText(const std::string& p_name, int p_code, bool p_testServer) {
    std::string text = p_name + "." + std::to_string(p_code);
    if (p_testServer) text += " " + WordStork::GetWord(PromptWords::testServer);
    return text;
}

void UI_Logo::Start() {
    if (VersionCtrl* v = VersionCtrl::Instance())
        version.eText()->SetText(VersionText(v->versionName_android, v->versionCode_android, ServerMgr::isTestServer));
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([this] { SelfClickCallback(); });
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("cover_bgm", 0.6f);
}

void UI_Logo::SelfClickCallback() {
    TalkingDataMgr::CustomEvent("startgame");
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    // The panel stays open behind the login, so a second tap must not create another login.
    if (!ui->IsActive(kLoginPanel)) ui->UICreate(kLoginPanel, false);
}
