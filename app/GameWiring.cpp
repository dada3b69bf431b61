#include "app/GameWiring.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "board/LevelLauncher.h"
#include "core/AudioMgr.h"
#include "level/LevelComponents.h"
#include "core/ConstData.h"
#include "core/FirstScene.h"
#include "core/Global.h"
#include "engine/object/SceneManager.h"
#include "net/NetworkScene.h"
#include "core/ReadConfigs.h"
#include "engine/random/Random.h"

#include "core/LocalSaveMgr.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UIMgr.h"
#include "menus/LoginMgr.h"
#include "menus/MenuComponents.h"
#include "menus/UI_Store.h"
#include "menus/StartupWaitTip.h"
#include "menus/UI_Set.h"
#include "menus/UI_Test.h"
#include "net/NetSettings.h"
#include "net/NetworkHooks.h"
#include "net/NetworkSendMgr.h"
#include "net/ServerMgr.h"
#include "net/SaveMessages.h"
#include "net/TamberNetWork.h"
#include "pvp/PVPNetworkInfoMgr.h"
#include "pvp/PVPNetworkSendMgr.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "pvp/PvpComponents.h"
#include "pvp/PvpMatchLink.h"

namespace {
// A won level that plays a random layer gets a new one for its next run.
void RefreshRandomLayer(int _level) {
    const Level_ReadConfigs* row = BoardContent::Get().LevelRow(_level);
    if (!row || row->random_or_not != 1) return;
    ReadConfigs& tables = ReadConfigs::GetInstance();
    tables.ChangeMapData_Random_Enemy(_level);
    auto layer = tables.MapData_Random_Enemy.find(_level);
    if (layer != tables.MapData_Random_Enemy.end()) BoardContent::Get().randomEnemyLayers[_level] = layer->second.itemList;
}

// The sound manager, kept across scenes; made on first use.
AudioMgr* Audio() {
    if (AudioMgr* audio = AudioMgr::Instance()) return audio;
    GameObject* go = GameObject::Create("AudioMgr");
    Object::DontDestroyOnLoad(go);
    return go->AddComponent<AudioMgr>();
}

// The board's saved hit points, level fee, result and sounds go to the save and sound managers.
void ConnectBoardServices() {
    BoardContent& board = BoardContent::Get();
    board.playSound = [](const std::string& name) { Audio()->Play(name); };
    board.getHeroHp = [] { return LocalSaveMgr::accountDat ? LocalSaveMgr::GetHeroHp(-1) : 0; };
    board.removeHeroHp = [](int hp) {
        if (LocalSaveMgr::accountDat) LocalSaveMgr::RemoveHeroHp(hp, -1);
    };
    board.addHeroHp = [](int hp) {
        if (LocalSaveMgr::accountDat) LocalSaveMgr::AddHeroHp(hp, -1);
    };
    board.chargeLevelFee = [] {
        if (!LocalSaveMgr::accountDat) return;
        LocalSaveMgr::RemoveGameTicket(ConstData::gameTicketExpend_level);
        LocalSaveMgr::Save();
    };
    // The board scene and its tables, and the hero the account plays, for every run however it
    // starts (the chapter map, the match, --level).
    GameScene::Register();
    board.prepareRun = [] {
        if (BoardContent::Get().levels.empty()) BoardContent::UseCoreTables();
        if (LocalSaveMgr::accountDat) BoardContent::Get().useHeroId = LocalSaveMgr::accountDat->useHeroId;
    };
    board.levelEnd = [](const BoardContent::LevelResult& result) {
        if (!LocalSaveMgr::accountDat) return;
        if (result.success) {
            std::vector<int> goals = result.goals;
            const std::vector<int> designs = LocalSaveMgr::GetLevelEquipments(result.level);
            if (!designs.empty() && std::find(goals.begin(), goals.end(), 4) == goals.end()) goals.push_back(4);
            LocalSaveMgr::PassLevel(result.level, goals);
            for (int design : designs) LocalSaveMgr::AddGoods(design, 1);
            for (const auto& [goods, count] : result.rewards) LocalSaveMgr::AddGoods(goods, count);
            RefreshRandomLayer(result.level);
        }
        LocalSaveMgr::Save();
    };
}

// An arena started directly meets the computer opponent with a record of its own, as the
// matching screen would have given it (the name in the server's form for its computer players).
void MeetComputerOpponent() {
    PVPNetworkInfoMgr* info = PVPNetworkInfoMgr::Instance();
    if (!info) return;
    std::string name = "Bot";
    for (int i = 0; i < 4; ++i) name += static_cast<char>('0' + Random::Range(0, 10));
    info->pvp1v1_playerArenaInfo = Panel_PVPLoadingView::MakeAI(name, &info->pvp1v1_useHeroId);
}
}  // namespace

void OpenLocalAccount() {
    ReadConfigs::GetInstance().Init();
    LocalSaveMgr::UseLocalAccount();
    BoardContent::Get().useHeroId = LocalSaveMgr::accountDat->useHeroId;
}

void StartLevelDirectly(int _level, bool _autoplay) {
    ConnectGameServices();
    FirstScene::CreateServices();
    OpenLocalAccount();
    Audio();
    if (LevelLauncher::IsArena(_level)) MeetComputerOpponent();
    LevelLauncher::Start(_level, _autoplay);
}

void StartLevelFromCommandLine(int _level, bool _autoplay) {
    if (LocalSaveMgr::localAccount && LocalSaveMgr::accountDat) {
        if (LocalSaveMgr::GetHeroHp(-1) <= 0) LocalSaveMgr::AddHeroHp(LocalSaveMgr::HeroFullHp(LocalSaveMgr::accountDat->useHeroId), -1);
        if (LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId) < ConstData::gameTicketExpend_level)
            LocalSaveMgr::SetGoodsCount(ConstData::gameTicketId, ConstData::gameTicketExpend_level);
    }
    StartLevelDirectly(_level, _autoplay);
}

void StartFirstScene(std::function<void()> _openInstead) {
    // Only the title waits for the server; whatever opens in its place goes on without one.
    const bool title = !_openInstead;
    NetworkSendMgr::serverListTag = title;
    DiruRori::Global::openInstead = std::move(_openInstead);
    SceneManager::RegisterScene(FirstScene::kName, [title](Scene& scene) {
        if (FirstScene::Built()) return;  // back from a level: everything lives on
        FirstScene::Build(scene);
        NetworkScene::CreateObjects();
        BuildMenuObjects(title);
    });
    SceneManager::LoadScene(FirstScene::kName);
}

void BuildMenuObjects(bool _waitTip) {
    GameObject* login = GameObject::Create("LoginMgr");
    login->AddComponent<LoginMgr>();
    if (_waitTip) login->AddComponent<StartupWaitTip>();
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) UI_Test::Place(ui->gameObject());
}

void ConnectGameServices() {
    MenuComponents::Registered();
    LevelComponents::Registered();
    PvpComponents::Registered();
    PvpMatchLink::Connect();
    ServerMgr::isTestServer = NetSettings::Get().testServer;
    ConnectBoardServices();
    UI_Store::ConnectStoreJump();
    // A committed save goes to the server as the very text that was stored.
    LocalSaveMgr::savePlayerData = [](const std::string& text) {
        auto hub = TamberNetWork::Instance();
        if (!hub) return;
        auto msg = std::make_shared<NetworkFrame::ReqSavePlayerMessage>();
        msg->Data = text;
        hub->SendMessage(std::move(msg), false);
    };
    // The local account is the device's own: the network never uploads it nor logs in for it.
    NetworkHooks::accountDat = []() -> const AccountSave* {
        return LocalSaveMgr::accountDat && !LocalSaveMgr::localAccount ? &*LocalSaveMgr::accountDat : nullptr;
    };
    NetworkHooks::setServerDat = [](const std::string& id, const std::string& text) {
        LocalSaveMgr::SetServerDat(id, text);
    };
    NetworkHooks::offlineTicketCheck = [] { LocalSaveMgr::OfflineTicketCheck(); };
    NetworkHooks::prompt = [](const std::string& text) {
        if (DiruRori::UIMgr::Instance()) UI_Prompt::Create(text);
    };
    NetworkHooks::logout = [] { LoginMgr::Logout(); };
    LocalSaveMgr::ignoreLack = [] { return UI_Test::ignoreLack; };
    UI_Set::sendMatchEnd = [] { PVPNetworkSendMgr::Instance()->ReqMatchEnd(); };
}
