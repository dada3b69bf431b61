/*
 * Walks the hand round a list of cells by letting each finished tween start the next, until the
 * list is empty, the object is inactive or the tween is killed.
 */
#include "level/GameSceneTeachHand.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "engine/tween/Tweens.h"


Vector3 GameSceneTeachHand::CellPoint(int _high, int _wide) {
    return {static_cast<float>(_wide), static_cast<float>(BaseConfigs::GetInstance().map_allHigh - _high) + kLift, 0};
}

void GameSceneTeachHand::InitState(const std::vector<std::array<int, 2>>& _path) {
    curMoveHW = _path;
    curMoveIndex = 0;
    DoMove();
}

void GameSceneTeachHand::DoMove() {
    StopMove();
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get())
        transform()->SetPosition(hero->transform()->position() + Vector3(0, kLift, 0));
    MoveToTargetPos();
}

void GameSceneTeachHand::MoveToTargetPos() {
    // An inactive object ends the loop here, so DoMove has to be called again once it is shown.
    if (curMoveHW.empty() || !gameObject()->activeInHierarchy()) return;
    if (curMoveIndex >= static_cast<int>(curMoveHW.size())) curMoveIndex = 0;
    const auto& cell = curMoveHW[curMoveIndex];
    // Stepped before the tween starts, so its completion finds the next cell: with 3 cells the
    // index runs 0, 1, 2, 0.
    curMoveIndex = (curMoveIndex + 1) % static_cast<int>(curMoveHW.size());
    moveHas.Clear();
    moveHas.position = CellPoint(cell[0], cell[1]);
    moveHas.time = kMoveSeconds;
    moveHas.easeType = Ease::Linear;
    Ref<GameSceneTeachHand> self = this;
    // The hand is looked up again because it may be gone when the tween completes.
    moveHas.onComplete = [self] {
        if (GameSceneTeachHand* hand = self.Get()) hand->MoveToTargetPos();
    };
    Tweens::MoveTo(gameObject(), moveHas);
}

void GameSceneTeachHand::StopMove() { Tweens::Kill(gameObject()); }
