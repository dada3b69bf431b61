// The level screen in a match: the two player cards with their hit points, whose turn it is, the
// own turn's clock, the own path sent and the opponent's (or the AI's) path walked, and the end.
#include <algorithm>

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "board/MatchLink.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIModule.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UiWidgets.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "level/GameUICtrl.h"
#include "objects/GameEquipSkill.h"

namespace {
using UiWidgets::SetText;
using Cfg = BaseConfigs;
using NetworkFrame::PlayerAtkInfo;
using NetworkFrame::PlayerSelectItemPathInfo;
// Runs the turns of a two-player match. PVPRoundStartShow opens a turn: the own one starts the
// clock, the other one starts either the AI's thinking delay or a timer that watches for a silent
// opponent. The own path leaves through PVP1V1SendAtk, while paths from the opponent and the AI
// both enter through PVP1V1ReceiveAtk, which refills cfg.list_curSelect and lets the hero walk it.
// PVP1V1ShowGameEnd sets isGameEnd and cancels the timers, and the other steps check that flag so
// that nothing restarts after the end.
Cfg& Configs() { return BaseConfigs::GetInstance(); }

constexpr int kWordOwnTurnTip = 10183;
constexpr int kWordOpponentTurnTip = 10184;
constexpr int kWordOwnTurnState = 10066;
constexpr int kWordOpponentTurnState = 10067;
constexpr int kWordWaiting = 10174;
constexpr int kWordOpponentSilent = 10200;
constexpr int kTurnTipY = 600;
// The AI takes a whole number of seconds from 3 to 5 before it plays.
constexpr int kAiThinkMin = 3;
constexpr int kAiThinkMax = 5;

bool InMatch() { return Configs().gameType == Cfg::GameType::PVP_PWS_1V1; }

// The head portrait goods `_goodsId` as the image's sprite.
void SetHead(E& e, int _goodsId) {
    Image* img = e.eImage();
    const Goods_Config* row = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(_goodsId);
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (!img || !row || !ui) return;
    if (auto sprite = ui->GetSprite(row->icon)) img->SetSprite(sprite);
}

// Gives null for an index outside the list, so callers must check the hero before use.
BaseRole* HeroAt(int _index) {
    const auto& list = Configs().baseRoleList;
    return _index >= 0 && _index < static_cast<int>(list.size()) ? list[_index].Get() : nullptr;
}
BaseRole* OwnHero() { return HeroAt(Configs().baseRoleList_index); }
// Relies on there being two heroes, at 0 and 1: whichever index is not the own one is the
// opponent's.
BaseRole* OtherHero() { return HeroAt(Configs().baseRoleList_index != 0 ? 0 : 1); }
bool OwnTurn() { return Configs().cur_baseRoleList_index == Configs().baseRoleList_index; }
}  // namespace

// --- cards and hit points --------------------------------------------------------------------------

void GameUICtrl::ShowPVP1V1Start() {
    // The own card is filled only if the account data is loaded; the opponent's comes from
    // MatchLink.
    if (const auto& own = LocalSaveMgr::accountDat) {
        SetHead(ima_playerIcon_left, own->headPortrait);
        SetText(playerIcon_left_name, own->playerName);
    }
    SetText(playerIcon_left_state, "");
    const NetworkFrame::PlayerArenaInfo opponent = MatchLink::Opponent();
    SetHead(ima_playerIcon_right, opponent.HeadPortrait);
    SetText(playerIcon_right_name, opponent.PlayerName);
    SetText(playerIcon_right_state, "");
    // The full time is displayed here without starting the clock; LoopPVPCountDown_Start does that
    // on the own turn.
    SetText(tex_pvpCountDown, std::to_string(pt_pvpCountDown));
}

void GameUICtrl::PVPStartGame() { DoStartGame(); }

// Left is the own hero and right the other, whatever their positions in baseRoleList.
void GameUICtrl::ResetRoleHpShow_PVP1V1() {
    if (BaseRole* own = OwnHero()) SetText(tex_hpNum_left, std::to_string(own->hp));
    if (BaseRole* other = OtherHero()) SetText(tex_hpNum_right, std::to_string(other->hp));
}

void GameUICtrl::PVPReceiveResetRoleHp(int _opponentHp) {
    if (BaseRole* other = OtherHero()) {
        // The received value overwrites the local one, and it is stored before Die runs. The isDie
        // test keeps a hero that already died in the local walk from dying a second time.
        other->hp = _opponentHp;
        BaseMapItem* cell = other->baseMapItem.Get();
        if (_opponentHp <= 0 && !(cell && cell->isDie)) other->Die();
    }
    ResetRoleHpShow_PVP1V1();
}

// --- turns and the clock ---------------------------------------------------------------------------

void GameUICtrl::PVPRoundStartShow() {
    auto& cfg = Configs();
    if (OwnTurn()) {
        // The opponent has finished once the own turn begins, so the silence timer must not run on
        // into it.
        PVPOpponentWait_Stop();
        ShowUsePassiveEquipTips(WordStork::GetWord(kWordOwnTurnTip), nullptr, kTurnTipY);
        SetText(playerIcon_left_state, WordStork::GetWord(kWordOwnTurnState));
        SetText(playerIcon_right_state, "");
        LoopPVPCountDown_Start();
        return;
    }
    ShowUsePassiveEquipTips(WordStork::GetWord(kWordOpponentTurnTip), nullptr, kTurnTipY);
    SetText(playerIcon_left_state, "");
    SetText(playerIcon_right_state, WordStork::GetWord(kWordOpponentTurnState));
    // Stopped before the waiting text is set, otherwise the next tick would write a number over
    // it.
    LoopPVPCountDown_Stop();
    SetText(tex_pvpCountDown, WordStork::GetWord(kWordWaiting));
    if (cfg.isPVP_opponentAI) {
        // Range excludes its upper bound, hence the + 1: the result is 3, 4 or 5.
        const int think = Random::Range(kAiThinkMin, kAiThinkMax + 1);
        Invoke("PVP1V1_AI_DoAtk", static_cast<float>(think), [this] { PVP1V1_AI_DoAtk(); });
    } else {
        PVPOpponentWait_Start();
    }
}

void GameUICtrl::LoopPVPCountDown_Start() {
    // Cancelling first keeps two ticks from running side by side, which would make the clock lose
    // two seconds per second.
    LoopPVPCountDown_Stop();
    cur_pvpCountDown = pt_pvpCountDown;
    SetText(tex_pvpCountDown, std::to_string(cur_pvpCountDown));
    INVOKE(LoopPVPCountDown, 1.0f);
}

void GameUICtrl::LoopPVPCountDown_Stop() { CANCEL_INVOKE(LoopPVPCountDown); }

// Continues from the seconds left instead of the full time, after a fresh whole second. It does
// nothing outside a match, on the other turn, or when the time has run out.
void GameUICtrl::LoopPVPCountDown_Resume() {
    LoopPVPCountDown_Stop();
    if (InMatch() && OwnTurn() && cur_pvpCountDown > 0) INVOKE(LoopPVPCountDown, 1.0f);
}

// At 0 the own turn is given up as a skipped attack: nothing linked, an empty path sent, and the
// turn goes on as after a walk.
void GameUICtrl::LoopPVPCountDown() {
    auto& cfg = Configs();
    // Each tick is a single call that arms the next one. With 2 left, this tick shows 1 and arms
    // another; that one shows 0 and gives up the turn.
    cur_pvpCountDown -= 1;
    SetText(tex_pvpCountDown, std::to_string(std::max(cur_pvpCountDown, 0)));
    if (cur_pvpCountDown > 0) {
        INVOKE(LoopPVPCountDown, 1.0f);
        return;
    }
    LoopPVPCountDown_Stop();
    // The turn may have passed on already, and then there is nothing to give up.
    if (cfg.isPVP_opponentRound || !OwnTurn()) return;
    // The selection is emptied before PVP1V1SendAtk, which builds its message from list_curSelect;
    // in the other order a half-made link would be sent. Control is taken away so that no new link
    // starts meanwhile.
    cfg.NoSelectGameTargetChange(nullptr, true);
    cfg.isCanCtrlRole = false;
    PVP1V1SendAtk();
    // No walk has taken place, so the flag is set by hand before the callback that follows a walk,
    // just as PVP1V1_AI_DoAtk does when it passes.
    if (BaseRole* hero = cfg.baseRole.Get()) hero->isAtking = true;
    cfg.RoleAtkCallBack();
}

// --- paths -----------------------------------------------------------------------------------------

void GameUICtrl::PVP1V1SendAtk() {
    auto& cfg = Configs();
    if (!InMatch()) return;
    PlayerAtkInfo info;
    const GameEquipSkill* equip = GameEquipSkill::GetInstance();
    info.EquipID = equip ? equip->cur_EquipID : 0;
    std::vector<PlayerSelectItemPathInfo> path;
    for (const Ref<GameObject>& linked : cfg.list_curSelect)
        if (BaseMapItem* cell = linked ? linked->GetComponent<BaseMapItem>() : nullptr)
            path.emplace_back(cell->high, cell->wide);
    info.SetSelectList(std::move(path));
    MatchLink::SendPlayerDoAtk(info);
}

// A cell this board holds nothing in is left out of the walk; a path left empty frees the board
// for the actions that follow it.
void GameUICtrl::PVP1V1ReceiveAtk(const PlayerAtkInfo& _playerAtkInfo) {
    auto& cfg = Configs();
    MapCtrl* board = cfg.mapCtrl.Get();
    BaseRole* hero = cfg.baseRole.Get();
    // A path is a sign of life, so the silence timer starts over. Against the AI this call does
    // nothing.
    PVPOpponentWait_Start();
    if (!cfg.isPVP_opponentAI) Log::Info("pvp path replayed: " + _playerAtkInfo.Text());
    if (board) board->HideDangerUnit();
    cfg.list_curSelect.clear();
    for (const PlayerSelectItemPathInfo& at : _playerAtkInfo.GetSelectList()) {
        GameObject* obj = cfg.MapObjectAt(at.High, at.Wide);
        if (obj) cfg.list_curSelect.emplace_back(obj);
        else Log::Warning(Str("pvp path cell ", at.High, ",", at.Wide, " is empty here"));
    }
    // A missing hero is handled like an empty path. The list is cleared here too, so that no cells
    // stay selected, and the board is told to go on with its next action.
    if (cfg.list_curSelect.empty() || !hero) {
        cfg.list_curSelect.clear();
        if (board) board->DoNextPVP1V1ReceiveDoOtherAtk();
        return;
    }
    // DoAtk starts the walk, so the attack value has to be in place before it.
    cfg.curRoleAtk = cfg.MatchHeroAtk();
    hero->DoAtk();
}

// --- the AI opponent -------------------------------------------------------------------------------

void GameUICtrl::PVP1V1_AI_DoAtk() {
    auto& cfg = Configs();
    BaseRole* ai = cfg.baseRole.Get();
    // The call arrives after a delay, so the hero, the match and the turn are checked again.
    if (!ai || cfg.isGameEnd || !cfg.isPVP_opponentRound) return;
    pvp1v1AIPath.clear();
    pvpAI_t_point.clear();
    // The board is read once per turn; both the first step and the extension work on this copy, so
    // they agree on what is where.
    pvpAI_board = PvpAiPath::Read();
    const Cells first = PvpAiPath::FirstSteps(pvpAI_board, ai->playerType, {ai->high, ai->wide});
    if (!first.empty()) {
        // The starting cell is drawn at random from the possible first steps, and
        // PVPAI_LoopGetPath extends the path from there.
        pvp1v1AIPath.push_back(first[Random::Range(0, static_cast<int>(first.size()))]);
        PVPAI_LoopGetPath();
    }
    if (pvp1v1AIPath.empty()) {
        // No enemy to start from: the AI's turn passes as a skipped attack.
        ai->isAtking = true;
        cfg.RoleAtkCallBack();
        return;
    }
    PlayerAtkInfo info;
    std::vector<PlayerSelectItemPathInfo> path;
    for (const auto& cell : pvp1v1AIPath) path.emplace_back(cell[0], cell[1]);
    info.SetSelectList(std::move(path));
    // From here the AI's path takes the same way as one received from a real opponent.
    PVP1V1ReceiveAtk(info);
}

void GameUICtrl::PVPAI_LoopGetPath() {
    BaseRole* ai = Configs().baseRole.Get();
    if (!ai) return;
    // The lambda picks an index from 0 to count - 1, so the choice among equal candidates stays
    // random while PvpAiPath itself needs no random source.
    PvpAiPath::Extend(pvpAI_board, ai->playerType, pvp1v1AIPath, pvpAI_t_point,
                      [](int count) { return Random::Range(0, count); });
}

bool GameUICtrl::PVPAI_GetPointIsCanMove(int _high, int _wide, const std::array<int, 2>& _areaHW, bool _isFirst) const {
    const BaseRole* ai = Configs().baseRole.Get();
    return ai && PvpAiPath::CanMove(pvpAI_board, ai->playerType, {_high, _wide}, _areaHW, _isFirst, pvp1v1AIPath,
                                    pvpAI_t_point);
}

bool GameUICtrl::PVPAI_listIsHaveItem(const Cells& _list, int _high, int _wide) {
    return PvpAiPath::ListHasItem(_list, _high, _wide);
}

// --- the end and the wait for the opponent ---------------------------------------------------------

void GameUICtrl::PVP1V1ShowGameEnd(bool _isSuccess) {
    auto& cfg = Configs();
    // The first result stands: a later call, such as the silence timeout after a finished match,
    // changes nothing.
    if (cfg.isGameEnd) return;
    cfg.isGameEnd = true;
    cfg.isGameSuccess = _isSuccess;
    cfg.isCanCtrlRole = false;
    Log::Info(Str("pvp match end: ", _isSuccess ? "won" : "lost"));
    LoopPVPCountDown_Stop();
    PVPOpponentWait_Stop();
    CANCEL_INVOKE(PVP1V1_AI_DoAtk);
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) ui->UICreate(DiruRori::UIModule::UI_PVP1V1End, false);
}

void GameUICtrl::PVPOpponentWait_Start() {
    const auto& cfg = Configs();
    // The timer is meant for a real opponent in a running match. Since the end sets isGameEnd
    // first, a late path cannot start it again.
    if (!InMatch() || cfg.isPVP_opponentAI || cfg.isGameEnd) return;
    PVPOpponentWait_Stop();
    INVOKE(PVPOpponentWaitTimeOut, kOpponentWaitTimeOut);
}

void GameUICtrl::PVPOpponentWait_Stop() { CANCEL_INVOKE(PVPOpponentWaitTimeOut); }

void GameUICtrl::PVPOpponentWaitTimeOut() {
    Log::Warning("pvp opponent silent: the match ends");
    PVPOpponentLeft();
}

void GameUICtrl::PVPOpponentLeft() {
    // Checked before the prompt as well, so no message about the opponent appears once the match
    // is over.
    if (Configs().isGameEnd) return;
    UI_Prompt::Create(WordStork::GetWord(kWordOpponentSilent));
    // An opponent who leaves or stays silent loses, so this side wins.
    PVP1V1ShowGameEnd(true);
}
