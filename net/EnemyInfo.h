#pragma once
#include "net/EnemyEliteInfo.h"

namespace NetworkFrame {

// The board result of one step of a turn: enemies that turned angry and the actions of the step.
class EnemyInfo : public WireRecord<EnemyInfo> {
public:
    const std::vector<PlayerSelectItemPathInfo>& GetEnemyAngerList() const { return _enemyAngerList; }
    void SetEnemyAngerList(std::vector<PlayerSelectItemPathInfo> list) { _enemyAngerList = std::move(list); }
    const std::vector<EnemyEliteInfo>& GetEnemyEliteMoveList() const { return _enemyEliteMoveList; }
    void SetEnemyEliteMoveList(std::vector<EnemyEliteInfo> list) { _enemyEliteMoveList = std::move(list); }
    // "action; ... anger: cell ...", for logs.
    std::string Text() const {
        std::string text;
        for (const EnemyEliteInfo& action : _enemyEliteMoveList) text += action.Text() + "; ";
        text += "anger:";
        for (const PlayerSelectItemPathInfo& cell : _enemyAngerList) text += " " + cell.Text();
        return text;
    }
    template <class V>
    void Fields(V& v) {
        v(_enemyAngerList);
        v(_enemyEliteMoveList);
    }

private:
    std::vector<PlayerSelectItemPathInfo> _enemyAngerList;
    std::vector<EnemyEliteInfo> _enemyEliteMoveList;
};

}  // namespace NetworkFrame
