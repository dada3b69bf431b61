/*
 * Registers the level screen's component classes, one macro line per class, each needing its
 * header included above. Registered() keeps no state of its own: it passes on the answer of
 * MenuComponents::Registered(), which also ties the level's components to the menu's.
 */
#include "level/LevelComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "level/GameEndUICtrl.h"
#include "level/GameGetPropAni.h"
#include "level/GameSceneTeachHand.h"
#include "level/GameTaskStateAni.h"
#include "level/GameTeachUICtrl.h"
#include "level/GameUICtrl.h"
#include "level/GameUsePassiveEquipIconAni.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UIPart_GamePropTY.h"
#include "level/UIPart_gameEndReward.h"
#include "menus/MenuComponents.h"

REGISTER_COMPONENT(GameUICtrl);
REGISTER_COMPONENT(LevelStart_jxTipsCtrl);
REGISTER_COMPONENT(UIPart_GamePropTY);
REGISTER_COMPONENT(GameTaskStateAni);
REGISTER_COMPONENT(GameUsePassiveEquipIconAni);
REGISTER_COMPONENT(GameGetPropAni);
REGISTER_COMPONENT(GameEndUICtrl);
REGISTER_COMPONENT(UIPart_gameEndReward);
REGISTER_COMPONENT(GameTeachUICtrl);
REGISTER_COMPONENT(GameSceneTeachHand);

// The level screen's hit-point pips are a menu widget.
bool LevelComponents::Registered() { return MenuComponents::Registered(); }
