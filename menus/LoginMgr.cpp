/*
 * Runs login and account creation as request and reply pairs. Each request notes the credentials
 * or channel it uses, drops the previous subscription, subscribes to the reply and only then
 * sends. A successful creation stores the new account and goes on into Login, so every route ends
 * in LoginCallback, which loads the save and opens the hub or the intro comic. The tokens, the
 * _last_ pair and _sentChannel carry the state between a request and its reply.
 */
#include "menus/LoginMgr.h"

#include <algorithm>

#include "core/FaceBookMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkSendMgr.h"
#include "net/SaveMessages.h"
#include "net/TamberNetWork.h"

using DiruRori::LoginChannel;
using DiruRori::UIMgr;
using namespace NetworkFrame;

namespace {
constexpr const char* kTitlePanel = "UIPrefabs/UI_Logo";
constexpr const char* kLoginPanel = "UIPrefabs/UI_Login";
constexpr const char* kHubPanel = "UIPrefabs/UI_Main";
constexpr const char* kComicPanel = "UIPrefabs/UI_Cartoon";
// The mark in finishedTeach of an account that has seen the intro comic.
constexpr int kComicSeen = -1;
constexpr const char* kUnreadableSaveText = "The saved game cannot be read. Nothing was changed; please try again later.";

void ShowLoadTag() {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowLoadTag();
}
void HideLoadTag() {
    if (UIMgr* ui = UIMgr::Instance()) ui->HideLoadTag();
}
}  // namespace

void LoginMgr::Awake() {
    if (!ClaimInstance()) {
        Destroy(this);
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void LoginMgr::OnDestroy() {
    // Only the claimed instance has subscriptions to give back. Their lambdas capture this, so
    // they must be removed before the object goes.
    if (Instance() != this) return;
    DropLoginWait();
    DropCreateWait();
}

// The limit counts bytes, not characters, so a two-byte UTF-8 letter uses two. Empty text passes.
std::string LoginMgr::FieldFault(const std::string& p_text) {
    if (p_text.size() > kMaxFieldBytes) return "Account and password take at most " + std::to_string(kMaxFieldBytes) + " bytes.";
    // Read as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be negative and fall
    // under the 0x20 test.
    for (unsigned char c : p_text)
        if (c < 0x20 || c == 0x7F) return "Account and password cannot hold control characters.";
    return {};
}

// Clears both login subscriptions together, since either reply can end the attempt. Calling it
// with nothing pending is harmless, as a token of 0 is skipped.
void LoginMgr::DropLoginWait() {
    NetworkInfoMgr* info = NetworkInfoMgr::RawInstance();
    if (_loginToken && info) info->PlayerBaseInfoCallback.Remove(_loginToken);
    _loginToken = 0;
    TamberNetWork* hub = TamberNetWork::RawInstance();
    if (_loginResultToken && hub) hub->Protocol().OnResLoginResultMessage.Remove(_loginResultToken);
    _loginResultToken = 0;
}

void LoginMgr::DropCreateWait() {
    NetworkInfoMgr* info = NetworkInfoMgr::RawInstance();
    if (_createToken && info) info->RegisterCompleteCallback.Remove(_createToken);
    _createToken = 0;
}

// Works once per process run of this object: the flag is cleared even when the last channel has no
// stored account, and Login clears it as well.
void LoginMgr::AutoLogin() {
    if (!autoLogin) return;
    autoLogin = false;
    if (const AccountIdPassword* entry = LocalSaveMgr::globalDat.loginAccountList.Get(LocalSaveMgr::globalDat.lastLoginChannel))
        Login(entry->account, entry->GetPassword());
}

void LoginMgr::Login(const std::string& p_accountId, const std::string& p_password) {
    Log::Info("登录账号：" + p_accountId);
    autoLogin = false;
    _last_accountID = p_accountId;
    _last_accountPassword = p_password;
    // The channel is noted now because lastLoginChannel can change before the reply arrives;
    // LoginCallback puts the noted one back.
    _sentChannel = LocalSaveMgr::globalDat.lastLoginChannel;
    DropLoginWait();
    ShowLoadTag();
    if (NetworkInfoMgr* info = NetworkInfoMgr::Instance())
        _loginToken = info->PlayerBaseInfoCallback.Add([this](const ResPlayerBaseInfoMessage& m) { LoginCallback(m); });
    // The refusal itself is answered by the account replies; here it only ends this attempt.
    if (TamberNetWork* hub = TamberNetWork::Instance())
        _loginResultToken = hub->Protocol().OnResLoginResultMessage.Add(
            [this](Message& m) { OnLoginResult(static_cast<ResLoginResultMessage&>(m).Result); });
    if (NetworkSendMgr* send = NetworkSendMgr::Instance()) send->LoginAccount(p_accountId, p_password);
}

void LoginMgr::OnLoginResult(int p_result) {
    // Result 0 keeps the wait alive, because the login is completed by the player info message
    // that LoginCallback receives.
    if (p_result != 0) DropLoginWait();
}

void LoginMgr::ZemboLogin(const std::string& p_accountId, const std::string& p_password) {
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Zembo;
    Login(p_accountId, p_password);
}

void LoginMgr::Register(const std::string& p_accountId, const std::string& p_password) {
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Zembo;
    _last_accountID = p_accountId;
    _last_accountPassword = p_password;
    _sentChannel = LoginChannel::Zembo;
    // Without this, a second attempt would leave two handlers registered, and one success would
    // run both.
    DropCreateWait();
    ShowLoadTag();
    if (NetworkInfoMgr* info = NetworkInfoMgr::Instance())
        _createToken = info->RegisterCompleteCallback.Add([this](const ResCreateAccountMessage& m) { RegisterCallback(m); });
    if (NetworkSendMgr* send = NetworkSendMgr::Instance()) send->CreateAccount(p_accountId, p_password, 0);
}

void LoginMgr::RegisterCallback(const ResCreateAccountMessage& p_msg) {
    HideLoadTag();
    DropCreateWait();
    if (p_msg.Result != 0) return;
    // Set before LoginAccountAdd, which gets no channel of its own. A refused registration has
    // returned above, so nothing is stored for it.
    LocalSaveMgr::globalDat.lastLoginChannel = _sentChannel;
    LocalSaveMgr::LoginAccountAdd(_last_accountID, _last_accountPassword);
    TalkingDataMgr::Register();
    FaceBookMgr::CompletedRegistration();
    Login(_last_accountID, _last_accountPassword);
}

// Reuses the stored guest account when there is one. Otherwise it asks for a new one, and
// TouristCreateCalllback stores that and calls back here, this time taking the first branch.
void LoginMgr::TouristLogin() {
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Tourist;
    if (const AccountIdPassword* entry = LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Tourist)) {
        Login(entry->account, entry->GetPassword());
        return;
    }
    _sentChannel = LoginChannel::Tourist;
    DropCreateWait();
    ShowLoadTag();
    if (NetworkInfoMgr* info = NetworkInfoMgr::Instance())
        _createToken =
            info->RegisterCompleteCallback.Add([this](const ResCreateAccountMessage& m) { TouristCreateCalllback(m); });
    if (NetworkSendMgr* send = NetworkSendMgr::Instance()) send->CreateAccount("", "", 1);
}

void LoginMgr::TouristCreateCalllback(const ResCreateAccountMessage& p_msg) {
    HideLoadTag();
    DropCreateWait();
    if (p_msg.Result != 0) return;
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Tourist;
    // Must come before TouristLogin, which looks the account up in the list; without the entry it
    // would request another new guest account.
    LocalSaveMgr::LoginAccountAdd(p_msg.Account, p_msg.Password);
    TouristLogin();
    TalkingDataMgr::Register();
    FaceBookMgr::CompletedRegistration();
}

void LoginMgr::LoginCallback(const ResPlayerBaseInfoMessage& p_msg) {
    HideLoadTag();
    DropLoginWait();
    // The account is remembered as soon as the server accepts it, even if its save turns out to be
    // unreadable below.
    LocalSaveMgr::globalDat.lastLoginChannel = _sentChannel;
    LocalSaveMgr::LoginAccountAdd(_last_accountID, _last_accountPassword);
    TalkingDataMgr::Login();
    if (!LocalSaveMgr::SetServerDat(_last_accountID, p_msg.PlayerInfo)) {
        // Neither the server's copy nor one on this device can be read: no account is loaded,
        // so nothing is saved over the server's copy, and the login panel stays.
        if (UIMgr::Instance()) UI_Prompt::Create(kUnreadableSaveText);
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // Old panels are closed first, so the panel opened below is not closed with them.
    ui->UIDestroy();
    if (!LocalSaveMgr::accountDat) return;
    const std::vector<int>& done = LocalSaveMgr::accountDat->finishedTeach;
    if (std::find(done.begin(), done.end(), kComicSeen) != done.end()) {
        ui->UICreate(kHubPanel, false);
    } else {
        // Recorded before the comic opens, so the mark doesn't depend on the comic being watched
        // to its end.
        LocalSaveMgr::TeachFinish(kComicSeen);
        ui->UICreate(kComicPanel, false);
    }
}

void LoginMgr::Logout() {
    // The account is dropped even when there is no UI manager. The stored account list and last
    // channel stay as they are, so the player can log in again with them.
    LocalSaveMgr::accountDat.reset();
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->UIDestroy();
    ui->UICreate(kTitlePanel, false);
    ui->UICreate(kLoginPanel, false);
}
