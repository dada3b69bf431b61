#include "app/GameWiring.h"

#include <memory>

#include "core/LocalSaveMgr.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UIMgr.h"
#include "net/NetworkHooks.h"
#include "net/SaveMessages.h"
#include "net/TamberNetWork.h"

void ConnectGameServices() {
    // A committed save goes to the server as the very text that was stored.
    LocalSaveMgr::savePlayerData = [](const std::string& text) {
        auto hub = TamberNetWork::Instance();
        if (!hub) return;
        auto msg = std::make_shared<NetworkFrame::ReqSavePlayerMessage>();
        msg->Data = text;
        hub->SendMessage(std::move(msg), false);
    };
    NetworkHooks::accountDat = []() -> const AccountSave* {
        return LocalSaveMgr::accountDat ? &*LocalSaveMgr::accountDat : nullptr;
    };
    NetworkHooks::setServerDat = [](const std::string& id, const std::string& text) {
        LocalSaveMgr::SetServerDat(id, text);
    };
    NetworkHooks::offlineTicketCheck = [] { LocalSaveMgr::OfflineTicketCheck(); };
    NetworkHooks::prompt = [](const std::string& text) {
        if (DiruRori::UIMgr::Instance()) UI_Prompt::Create(text);
    };
}
