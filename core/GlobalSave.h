/*
 * Holds the settings and logins kept per device, with their default values, and lists the fields
 * by name in one place. The conversions are declared here and implemented through the shared save
 * helpers.
 */
#pragma once
#include <optional>
#include <string>

#include "core/AccountIdPassword.h"
#include "core/LoginChannel.h"
#include "core/OrderedMap.h"
#include "core/SaveJson.h"

// The device-wide record: the remembered logins and the music, sound and vibration switches.
struct GlobalSave {
    OrderedMap<DiruRori::LoginChannel, AccountIdPassword> loginAccountList;
    DiruRori::LoginChannel lastLoginChannel = DiruRori::LoginChannel::Zembo;
    int musicSwitch = 1;
    int soundSwitch = 1;
    int vibrationSwitch = 1;

    SaveJson ToJson() const;
    std::string ToCompressDat() const;
    static GlobalSave FromJsonText(const std::string& json);
    static std::optional<GlobalSave> FromCompressDat(const std::string& text, std::string& error);
    bool operator==(const GlobalSave&) const = default;

    // R may be a const or a mutable record, so one list can serve both writing and reading. A new
    // field needs a line here, or visitors will not see it.
    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("loginAccountList", r.loginAccountList);
        visit("lastLoginChannel", r.lastLoginChannel);
        visit("musicSwitch", r.musicSwitch);
        visit("soundSwitch", r.soundSwitch);
        visit("vibrationSwitch", r.vibrationSwitch);
    }
};
