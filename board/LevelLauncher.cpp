/*
 * Prepares the board's scene, tables and shared configuration, then hands the level to
 * BaseConfigs::InitGame. Start differs from Play only in setting the autoplay flag first, which
 * the scene reads while it is built. Arena levels also set up the opponent and turn state before
 * InitGame.
 */
#include "board/LevelLauncher.h"

#include "board/BaseConfigs.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "engine/log/Log.h"

bool LevelLauncher::IsArena(int _level) { return _level >= kFirstArena && _level <= kLastArena; }

void LevelLauncher::Start(int _level, bool _autoplay) {
    BoardAutoPlayer::enabled = _autoplay;
    Play(_level);
}

void LevelLauncher::Play(int _level) {
    GameScene::Register();
    // Missing level rows are only logged; the start still goes ahead.
    if (!BoardContent::UseCoreTables()) Log::Error("board: no level rows in the tables");
    BaseConfigs& cfg = BaseConfigs::GetInstance();
    if (!IsArena(_level)) {
        cfg.InitGame(_level, true, BaseConfigs::GameType::LevelMode);
        return;
    }
    // An arena is played against the computer opponent, the player on the lower hero and first.
    cfg.isPVP_opponentAI = true;
    cfg.baseRoleList_index = 0;
    cfg.cur_baseRoleList_index = 0;
    cfg.isPVP_opponentRound = false;
    cfg.InitGame(_level, true, BaseConfigs::GameType::PVP_PWS_1V1);
}
