/*
 * Runs the login screen: three windows that slide sideways as the player moves between them.
 * OnEnable starts Opening, which brings in the main window and then asks LoginMgr for an automatic
 * login. The button callbacks either switch windows through WindowSwitch or check the input fields
 * and hand account and password to LoginMgr. _front holds the window brought in last and settles
 * switches that overlap.
 */
#include "menus/UI_Login.h"

#include "core/LocalSaveMgr.h"
#include "core/PromptWords.h"
#include "core/WordStork.h"
#include "core/ui/UI_Prompt.h"
#include "engine/tween/Tweens.h"
#include "menus/LoginMgr.h"

using DiruRori::LoginChannel;

void UI_Login::Awake() {
    UI_LoginBase::Awake();
    zemboLogin.eButton()->onClick.AddListener([this] { BtZemboLoginCallback(); });
    zemboRegist.eButton()->onClick.AddListener([this] { BtZemboRegistCallback(); });
    tourist.eButton()->onClick.AddListener([this] { BtTouristLoginCallback(); });
    registAndLogin.eButton()->onClick.AddListener([this] { BtRegistAndLoginCallback(); });
    registBack.eButton()->onClick.AddListener([this] { BtRegistBackCallback(); });
    login.eButton()->onClick.AddListener([this] { BtLoginCallback(); });
    loginBack.eButton()->onClick.AddListener([this] { LoginBackCallback(); });
}

// Runs at each enabling, so the screen starts from the main window and tries the automatic login
// again.
void UI_Login::OnEnable() { StartCoroutine(Opening()); }

Routine UI_Login::Opening() {
    window_main.gObject->SetActive(false);
    window_regist.gObject->SetActive(false);
    window_login.gObject->SetActive(false);
    co_await WaitForSecondsRealtime{0.1f};
    StartCoroutine(WindowSwitch(window_main, nullptr, 1));
    // AutoLogin is held back until the main window has had its slide time. Both waits here count
    // real time and do not depend on the time scale.
    co_await WaitForSecondsRealtime{kSlideTime};
    if (LoginMgr* mgr = LoginMgr::Instance()) mgr->AutoLogin();
}

// A direction of -1 slides both windows left: the new one comes from +kSlideDistance to 0 and the
// old one goes to -kSlideDistance. With 1 both go right, which the back buttons use.
Routine UI_Login::WindowSwitch(E& p_displayWin, E* p_hideWin, int p_direction) {
    GameObject* shown = p_displayWin.gObject.Get();
    // Set before any wait, so an earlier switch that is still waiting to hide this window sees
    // that it is in front again.
    _front = shown;
    shown->SetActive(true);
    // Windows slide along x only; each keeps the height its template gives it.
    const Vector3 rest = shown->transform()->localPosition();
    shown->transform()->SetLocalPosition({p_direction * -kSlideDistance, rest.y, rest.z});
    Tweens::LocalMove(shown->transform(), {0, rest.y, rest.z}, kSlideTime)->SetEase(Ease::Linear);
    if (!p_hideWin) co_return;
    Ref<GameObject> hidden = p_hideWin->gObject;
    const Vector3 from = hidden->transform()->localPosition();
    Tweens::LocalMove(hidden->transform(), {p_direction * kSlideDistance, from.y, from.z}, kSlideTime)
        ->SetEase(Ease::Linear);
    co_await WaitForSeconds{0.5f};
    // A quicker switch back may have brought this window to the front again meanwhile.
    if (hidden && hidden != _front) hidden->SetActive(false);
}

std::string UI_Login::TextOf(E& p_field) { return p_field.eInputField()->text(); }

// The account is checked first and the first fault ends the check, so the player gets one message
// at a time.
bool UI_Login::Sendable(const std::string& p_account, const std::string& p_password) {
    for (const std::string* field : {&p_account, &p_password})
        if (std::string fault = LoginMgr::FieldFault(*field); !fault.empty()) {
            UI_Prompt::Create(fault);
            return false;
        }
    return true;
}

void UI_Login::BtZemboLoginCallback() {
    StartCoroutine(WindowSwitch(window_login, &window_main, -1));
    // Without a stored entry for this channel the fields keep what they hold.
    if (const AccountIdPassword* entry = LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo)) {
        email_login.eInputField()->SetText(entry->account);
        password__login.eInputField()->SetText(entry->GetPassword());
    }
}

void UI_Login::BtZemboRegistCallback() { StartCoroutine(WindowSwitch(window_regist, &window_main, -1)); }

void UI_Login::BtTouristLoginCallback() { LoginMgr::Instance()->TouristLogin(); }

void UI_Login::BtRegistAndLoginCallback() {
    const std::string account = TextOf(email_regist);
    const std::string password = TextOf(password_regist);
    if (account.empty()) {
        UI_Prompt::Create(WordStork::GetWord(PromptWords::accountEmpty));
        return;
    }
    // One empty field against a filled one is reported here as a difference. Two empty fields are
    // equal and get their own message from the next test, which therefore needs to look at one of
    // them only.
    if (password != TextOf(password2_regist)) {
        UI_Prompt::Create(WordStork::GetWord(PromptWords::passwordsDiffer));
        return;
    }
    if (password.empty()) {
        UI_Prompt::Create(WordStork::GetWord(PromptWords::passwordEmpty));
        return;
    }
    if (!Sendable(account, password)) return;
    LoginMgr::Instance()->Register(account, password);
}

void UI_Login::BtRegistBackCallback() { StartCoroutine(WindowSwitch(window_main, &window_regist, 1)); }

void UI_Login::BtLoginCallback() {
    const std::string account = TextOf(email_login);
    const std::string password = TextOf(password__login);
    if (account.empty()) {
        UI_Prompt::Create(WordStork::GetWord(PromptWords::accountEmpty));
        return;
    }
    if (password.empty()) {
        UI_Prompt::Create(WordStork::GetWord(PromptWords::passwordEmpty));
        return;
    }
    // Empty fields have had their own messages by now; this applies the field rules of LoginMgr
    // before anything is sent.
    if (!Sendable(account, password)) return;
    LoginMgr::Instance()->ZemboLogin(account, password);
}

// Slides opposite to the switch that opened the window. The typed text is not cleared here.
void UI_Login::LoginBackCallback() { StartCoroutine(WindowSwitch(window_main, &window_login, 1)); }
