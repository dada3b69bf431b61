#include "board/LevelLauncher.h"

#include "board/BaseConfigs.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "engine/log/Log.h"

void LevelLauncher::Start(int _level, bool _autoplay) {
    GameScene::Register();
    if (!BoardContent::UseCoreTables()) Log::Error("board: no level rows in the tables");
    BoardAutoPlayer::enabled = _autoplay;
    BaseConfigs::GetInstance().InitGame(_level, true, BaseConfigs::GameType::LevelMode);
}
