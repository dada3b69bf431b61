/*
 * Runs registration, guest login, automatic login and logout without a server. A test taps a panel
 * callback, counts the requests by the lines the send managers log, then dispatches a reply
 * message through the protocol registry, which calls whatever handlers the flow has registered.
 * The outcome is read from the open panels, the loading counter and the remembered accounts. Those
 * accounts are kept per login channel, and the last channel used decides which pair an automatic
 * login takes. Network singletons and hooks are process-wide, so the fixture resets them around
 * each test.
 */
#include <string>
#include <vector>

#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UI_Prompt.h"
#include "engine/ui/InputField.h"
#include "menus/LoginMgr.h"
#include "menus/UI_Login.h"
#include "net/AccountMessages.h"
#include "net/NetworkHooks.h"
#include "net/NetworkInfoMgr.h"
#include "net/SaveMessages.h"
#include "net/TamberNetWork.h"
#include "tests/menus/MenuFixture.h"

using DiruRori::LoginChannel;
using namespace NetworkFrame;

namespace {

// The login flow against the network hub's registry: requests go nowhere (no link; the send
// managers log them), replies are dispatched as if they had arrived.
class LoginTest : public MenuTest {
protected:
    LoginMgr* mgr = nullptr;
    std::vector<std::string> prompts;

    void SetUp() override {
        MenuTest::SetUp();
        // Resetting comes before the hooks are set and the managers made; done later it would wipe
        // what this test has just set up.
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        NetworkHooks::prompt = [this](const std::string& t) { prompts.push_back(t); };
        NetworkHooks::logout = [] { LoginMgr::Logout(); };
        NetworkInfoMgr::Instance();
        mgr = GameObject::Create("LoginMgr")->AddComponent<LoginMgr>();
        // No account data means nobody is logged in, and the empty list below keeps the automatic
        // login from sending anything unless a test remembers a pair.
        LocalSaveMgr::accountDat.reset();
        LocalSaveMgr::globalDat.loginAccountList.clear();
        LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Zembo;
        Step();
    }
    void TearDown() override {
        // The scene goes first, while the network objects its components may still call exist. The
        // hooks must follow, because the prompt hook captures this fixture and would otherwise
        // outlive it.
        MenuTest::TearDown();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
    }

    static void Dispatch(Message& m) { TamberNetWork::Instance()->Protocol().ProcessProtocol(m); }
    // An empty save text stands for an account that has never saved; a test passes real text to
    // log in with earlier progress.
    static void LoginAccepted(const std::string& saveText = "") {
        ResPlayerBaseInfoMessage m;
        m.PlayerInfo = saveText;
        Dispatch(m);
    }
    static void LoginRefused(int result) {
        ResLoginResultMessage m;
        m.Result = result;
        Dispatch(m);
    }
    static void Created(const std::string& account, const std::string& password, int result = 0) {
        ResCreateAccountMessage m;
        m.Account = account;
        m.Password = password;
        m.Result = result;
        Dispatch(m);
    }
    // Login requests sent for an account (the send manager logs each one).
    int LoginsSent(const std::string& account) const {
        int n = 0;
        // The whole line is compared, so "g1" doesn't count a request for "g10". The text must
        // match the send manager's log exactly: if the wording changed there, the checks for zero
        // requests would go on passing without testing anything.
        for (const auto& line : log.lines())
            if (line.text == "登录账号" + account) ++n;
        return n;
    }
    int CreatesSent() const {
        int n = 0;
        // Just the start of the line is compared here, so creations count whatever follows the
        // prefix.
        for (const auto& line : log.lines())
            if (line.text.rfind("创建账号", 0) == 0) ++n;
        return n;
    }
    bool Open(const char* panel) { return ui->IsActive(std::string("UIPrefabs/") + panel); }
    UI_Login* OpenLoginPanel() {
        ui->UICreate("UIPrefabs/UI_Login", false);
        // Half a second lets the panel start up, including any automatic login, so tests can count
        // requests right after this returns.
        Step(Frames(0.5f));
        return ui->uiObjs["UIPrefabs/UI_Login"]->GetComponent<UI_Login>();
    }
    static void Remember(LoginChannel channel, const std::string& account, const std::string& password) {
        // Adding an account takes no channel argument and files the pair under the last channel,
        // so the channel has to be set first.
        LocalSaveMgr::globalDat.lastLoginChannel = channel;
        LocalSaveMgr::LoginAccountAdd(account, password);
    }

    // It records for the whole test, so request counts add up and are never per step: an expected
    // 2 includes the earlier request.
    LogCapture log;
};

TEST_F(LoginTest, RegistrationChecksTheFieldsInOrderAndSendsNothingOnAFault) {
    struct Case {
        const char* account;
        const char* password;
        const char* repeat;
        const char* prompt;
    };
    // 40 characters fit the field's limit, but not the 64 bytes the server takes.
    std::string tooLong;
    // This letter takes two bytes in UTF-8, so the name is 40 characters but 80 bytes long.
    for (int i = 0; i < 40; ++i) tooLong += "é";
    // The first fault in order wins: missing account, then passwords that differ, then an empty
    // password, then length. So an empty password with "pw" repeated is reported as a mismatch,
    // and the request for a password appears when both are empty.
    for (Case c : {Case{"", "", "", "Please enter an account name."}, Case{"", "pw", "other", "Please enter an account name."},
                   Case{"me", "", "pw", "The passwords don't match."}, Case{"me", "pw", "wp", "The passwords don't match."},
                   Case{"me", "", "", "Please enter a password."},
                   Case{tooLong.c_str(), "pw", "pw", "Account and password take at most 64 bytes."}}) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.password + "/" + c.repeat);
        UI_Login* panel = OpenLoginPanel();
        panel->email_regist.eInputField()->SetText(c.account);
        panel->password_regist.eInputField()->SetText(c.password);
        panel->password2_regist.eInputField()->SetText(c.repeat);
        panel->BtRegistAndLoginCallback();
        ASSERT_NE(UI_Prompt::Instance(), nullptr);
        EXPECT_EQ(UI_Prompt::Instance()->tip_Text->text(), c.prompt);
        EXPECT_EQ(CreatesSent(), 0);
        ui->UIDestroy();
    }
    // Control characters never reach the fields; pasted into the flow they are refused as well.
    EXPECT_FALSE(LoginMgr::FieldFault("me\tyou").empty());
    // DEL lies above the printable ASCII range, so a check for codes below the space alone would
    // miss it.
    EXPECT_FALSE(LoginMgr::FieldFault(std::string("a\x7F", 2)).empty());
    // Bytes of multi-byte UTF-8 characters are negative where char is signed, and must not be
    // mistaken for control codes.
    EXPECT_TRUE(LoginMgr::FieldFault("勇者").empty());
    EXPECT_TRUE(LoginMgr::FieldFault(std::string(LoginMgr::kMaxFieldBytes, 'a')).empty());

    UI_Login* panel = OpenLoginPanel();
    panel->email_regist.eInputField()->SetText("me");
    panel->password_regist.eInputField()->SetText("pw");
    panel->password2_regist.eInputField()->SetText("pw");
    panel->BtRegistAndLoginCallback();
    EXPECT_EQ(CreatesSent(), 1);
    EXPECT_EQ(ui->showLoading, 1);
    // The server takes it: the pair is remembered under the platform channel and logged into.
    Created("me", "");
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo)->account, "me");
    // The reply carried an empty password, so the one remembered comes from the request that was
    // sent.
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo)->GetPassword(), "pw");
    EXPECT_EQ(LoginsSent("me"), 1);
}

TEST_F(LoginTest, WindowsSlideInAndAQuickSwitchBackKeepsTheMainWindow) {
    UI_Login* panel = OpenLoginPanel();
    GameObject* main = panel->window_main.gObject.Get();
    GameObject* regist = panel->window_regist.gObject.Get();
    // Taken before any window moves, as the resting height the main window must return to.
    const float restY = main->transform()->localPosition().y;
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(regist->activeSelf());
    panel->BtZemboRegistCallback();
    Step(Frames(0.2f));
    panel->BtRegistBackCallback();  // before the first switch has put the main window away
    // Long enough for both switches to run out. If the first one still hid the main window at its
    // end, the player would be left with no window.
    Step(Frames(1.0f));
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(regist->activeSelf());
    EXPECT_NEAR(main->transform()->localPosition().x, 0, 0.5f);
    EXPECT_NEAR(main->transform()->localPosition().y, restY, 0.5f);
}

TEST_F(LoginTest, PasswordFieldsShowDots) {
    UI_Login* panel = OpenLoginPanel();
    for (E* field : {&panel->password_regist, &panel->password2_regist, &panel->password__login})
        EXPECT_EQ(field->eInputField()->contentType(), InputField::ContentType::Password);
    EXPECT_EQ(panel->email_login.eInputField()->contentType(), InputField::ContentType::Standard);
}

TEST_F(LoginTest, AutoLoginRunsOnceAProcessAndNotAfterLogout) {
    Remember(LoginChannel::Tourist, "g1", "pw1");
    OpenLoginPanel();
    EXPECT_EQ(LoginsSent("g1"), 1);  // no tap needed
    EXPECT_EQ(ui->showLoading, 1);
    LoginAccepted();
    EXPECT_TRUE(Open("UI_Cartoon"));
    EXPECT_FALSE(Open("UI_Login"));

    LoginMgr::Logout();
    Step(Frames(1.0f));
    EXPECT_TRUE(Open("UI_Logo"));
    EXPECT_TRUE(Open("UI_Login"));
    EXPECT_EQ(LocalSaveMgr::accountDat, std::nullopt);
    EXPECT_EQ(LoginsSent("g1"), 1);  // the panel waits for the player
    ui->UIDestroy();
    // Even a newly built panel sends nothing, so what marks the automatic login as done is not
    // kept in the panel.
    OpenLoginPanel();
    EXPECT_EQ(LoginsSent("g1"), 1);
}

TEST_F(LoginTest, NoRememberedLoginMeansNoRequest) {
    Remember(LoginChannel::Tourist, "g1", "pw1");
    // The guest pair stays in the list, but the last channel has none of its own. The lookup
    // doesn't fall back on another channel's pair.
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Zembo;
    OpenLoginPanel();
    EXPECT_EQ(LoginsSent("g1"), 0);
    EXPECT_EQ(ui->showLoading, 0);
}

TEST_F(LoginTest, GuestLoginHasTheServerMakeTheAccountAndRemembersItsPair) {
    UI_Login* panel = OpenLoginPanel();
    panel->BtTouristLoginCallback();
    EXPECT_EQ(CreatesSent(), 1);
    // The channel changes with the tap, before any reply, so that the created pair is filed under
    // the guest channel.
    EXPECT_EQ(LocalSaveMgr::globalDat.lastLoginChannel, LoginChannel::Tourist);
    Created("guest_42", "made-by-server");
    const AccountIdPassword* entry = LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Tourist);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->account, "guest_42");
    EXPECT_EQ(entry->GetPassword(), "made-by-server");
    // Login follows the creation by itself, with the name the server chose.
    EXPECT_EQ(LoginsSent("guest_42"), 1);
    LoginAccepted();
    EXPECT_TRUE(Open("UI_Cartoon"));

    // A remembered guest logs in again without a new account.
    LoginMgr::Logout();
    OpenLoginPanel()->BtTouristLoginCallback();
    EXPECT_EQ(CreatesSent(), 1);
    EXPECT_EQ(LoginsSent("guest_42"), 2);
}

TEST_F(LoginTest, RefusedCreationLeavesNoHandlerBehind) {
    OpenLoginPanel()->BtTouristLoginCallback();
    Created("", "", -3);
    EXPECT_EQ(ui->showLoading, 0);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Tourist), nullptr);
    // Had the refused request left its handler registered, this reply would store "late" as the
    // guest account and log into it.
    Created("late", "pw");  // an answer nobody asked for
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Tourist), nullptr);
    EXPECT_EQ(LoginsSent("late"), 0);
}

TEST_F(LoginTest, TheLoginHandlerRunsOnceAfterARefusalThenASuccess) {
    UI_Login* panel = OpenLoginPanel();
    panel->email_login.eInputField()->SetText("me");
    panel->password__login.eInputField()->SetText("wrong");
    panel->BtLoginCallback();
    // A refusal has to take the attempt's success handler away as well, or the second attempt
    // would add another one beside it.
    LoginRefused(-2);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo), nullptr);
    panel->password__login.eInputField()->SetText("right");
    panel->BtLoginCallback();
    EXPECT_EQ(LoginsSent("me"), 2);

    // Run twice, the handler would open the comic and then the hub over it.
    LoginAccepted();
    EXPECT_TRUE(Open("UI_Cartoon"));
    EXPECT_FALSE(Open("UI_Main"));
    EXPECT_EQ(ui->showLoading, 0);
    // Only the pair that was sent last is remembered.
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo)->GetPassword(), "right");
    // A later reply (a reconnect's login) finds no handler of this flow.
    LoginAccepted();
    EXPECT_TRUE(Open("UI_Cartoon"));
    EXPECT_FALSE(Open("UI_Main"));
}

TEST_F(LoginTest, ThePairIsRememberedUnderTheChannelItWasSentOn) {
    Remember(LoginChannel::Tourist, "g1", "pw1");
    OpenLoginPanel();  // auto-login as the guest
    LocalSaveMgr::globalDat.lastLoginChannel = LoginChannel::Zembo;  // the player looks at the other window
    LoginAccepted();
    // Success also sets the last channel back to the one the request went out on, so the next
    // automatic login finds this pair.
    EXPECT_EQ(LocalSaveMgr::globalDat.lastLoginChannel, LoginChannel::Tourist);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Zembo), nullptr);
    EXPECT_EQ(LocalSaveMgr::globalDat.loginAccountList.Get(LoginChannel::Tourist)->account, "g1");
}

TEST_F(LoginTest, TheComicShowsOncePerAccount) {
    Remember(LoginChannel::Tourist, "g1", "pw1");
    OpenLoginPanel();
    LoginAccepted();
    ASSERT_TRUE(Open("UI_Cartoon"));
    ASSERT_TRUE(LocalSaveMgr::Save());
    // Taken after the comic has opened, so the text records that it was seen, and before the
    // logout, which empties accountDat.
    const std::string saved = LocalSaveMgr::accountDat->ToCompressDat();

    LoginMgr::Logout();
    OpenLoginPanel()->BtTouristLoginCallback();
    // The server hands the earlier save back, and the flow goes straight to the hub. With the
    // default empty text the comic would open again.
    LoginAccepted(saved);
    EXPECT_TRUE(Open("UI_Main"));
    EXPECT_FALSE(Open("UI_Cartoon"));
}

}  // namespace
