#pragma once
#include "core/ui/UIBase.h"
#include "menus/UI_LoginBase.h"

// The login panel: a main window (platform login, registration, guest) and the registration and
// login forms, which slide in from the right and back. Its first opening in a run logs in with
// the remembered account of the last channel by itself.
class UI_Login : public UI_LoginBase, public DiruRori::UIBase {
public:
    static constexpr float kSlideDistance = 1100;
    static constexpr float kSlideTime = 0.3f;

    void Refresh() override {}

    void BtZemboLoginCallback();
    void BtZemboRegistCallback();
    void BtTouristLoginCallback();
    void BtRegistAndLoginCallback();
    void BtRegistBackCallback();
    void BtLoginCallback();
    void LoginBackCallback();

    // Shows p_displayWin sliding in from p_direction × -1100 and sends p_hideWin (if any) out to
    // p_direction × 1100; -1 for the forward switches, +1 for the back ones.
    Routine WindowSwitch(E& p_displayWin, E* p_hideWin, int p_direction);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Opening();
    static std::string TextOf(E& p_field);
    // False, with a prompt, when the account or the password cannot be sent as typed.
    static bool Sendable(const std::string& p_account, const std::string& p_password);
    Ref<GameObject> _front;
};
