#include "level/LevelComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "level/GameEndUICtrl.h"
#include "level/GameSceneTeachHand.h"
#include "level/GameTeachUICtrl.h"
#include "level/UIPart_gameEndReward.h"

REGISTER_COMPONENT(GameEndUICtrl);
REGISTER_COMPONENT(GameSceneTeachHand);
REGISTER_COMPONENT(GameTeachUICtrl);
REGISTER_COMPONENT(UIPart_gameEndReward);

bool LevelComponents::Registered() { return true; }
