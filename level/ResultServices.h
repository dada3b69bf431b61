#pragma once
#include <functional>
#include <memory>
#include <vector>

// What the result screen asks of the save, the tables and the ad service, in one place: the game
// uses the save manager, the tables and the rewarded video; tests put a recording one in.
class ResultServices {
public:
    virtual ~ResultServices() = default;

    virtual void AutoRepairEquipment();
    // A fresh random enemy layer for the level (the board reads it on the next run).
    virtual void ChangeRandomEnemyLayer(int p_level);
    virtual std::vector<int> GetLevelEquipments(int p_level);
    virtual void PassLevel(int p_level, const std::vector<int>& p_goals);
    virtual void AddGoods(int p_goodsId, int p_count);
    virtual void Save();
    // Shows a rewarded video; `p_earned` is answered once with whether the reward was earned.
    virtual void OpenVideo(std::function<void(bool)> p_earned);

    static ResultServices& Current();
    // Null puts the game's own back.
    static void Use(std::shared_ptr<ResultServices> p_services);
};
