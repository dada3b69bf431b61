#pragma once
#include <string>

#include "core/LoginChannel.h"
#include "core/QuillBehaviourBase.h"
#include "core/SingleInstance.h"
#include "engine/object/Ref.h"
#include "net/NetDefine.h"

namespace NetworkFrame {
class ResPlayerBaseInfoMessage;
class ResCreateAccountMessage;
}  // namespace NetworkFrame

// Takes the player from the title to a logged-in account and back: the platform account (typed,
// registered from the login panel) and the guest account whose id and password the server makes.
// Kept across scene loads; the first instance is the one, a later one removes itself.
//
// Each request holds at most one reply subscription: a new request, or a refusal of the one in
// flight, drops the old one, so a later success runs the handler once. The pair remembered after a
// success is the pair that was sent, under the channel it was sent on.
class LoginMgr : public QuillBehaviourBase, public SingleInstance<LoginMgr> {
public:
    // Longest account id or password the server takes, in bytes.
    static constexpr size_t kMaxFieldBytes = NetDefine::MAX_ACCOUNT_LENGTH;

    bool autoLogin = true;
    std::string _last_accountID;
    std::string _last_accountPassword;

    void AutoLogin();
    void Login(const std::string& p_accountId, const std::string& p_password);
    void ZemboLogin(const std::string& p_accountId, const std::string& p_password);
    void Register(const std::string& p_accountId, const std::string& p_password);
    void TouristLogin();
    // Drops the loaded account, closes every panel and opens the title and login panels.
    static void Logout();

    void LoginCallback(const NetworkFrame::ResPlayerBaseInfoMessage& p_msg);
    void RegisterCallback(const NetworkFrame::ResCreateAccountMessage& p_msg);
    void TouristCreateCalllback(const NetworkFrame::ResCreateAccountMessage& p_msg);

    // Why an account id or password typed by the player cannot be sent; empty when it can.
    static std::string FieldFault(const std::string& p_text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The reply subscriptions in flight (0: none).
    void DropLoginWait();
    void DropCreateWait();
    void OnLoginResult(int p_result);

    int _loginToken = 0;
    int _loginResultToken = 0;
    int _createToken = 0;
    DiruRori::LoginChannel _sentChannel = DiruRori::LoginChannel::Zembo;
};
