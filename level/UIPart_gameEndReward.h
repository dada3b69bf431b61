#pragma once
#include <string>

#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// One reward cell of the result screen: the goods icon (equipment drawn grey on its frame, coins
// spinning) and the count. A cell from the key box arrives shaking with a sparkle and either
// takes a slot of its own or merges its count into the board cell of the same goods.
class UIPart_gameEndReward : public UIManage {
public:
    static constexpr const char* kPrefabPath = "UIPrefabs/UIPart_gameEndReward";
    static constexpr const char* kSparklePath = "UIPrefabs/xxtxsg";
    static constexpr float kIconWidth = 100.0f;
    static constexpr int kNewWord = 10176;

    int mapType = 0;
    Ref<Image> Ima_icon;
    Ref<Text> Text_count;
    int haveNumer = 0;
    bool isShow_shake = false;
    Ref<GameObject> target;
    bool isEqu = false;
    Ref<GameObject> xxtxsg;

    void InitState(int type, int haveNumber, bool _isShow_shake);
    void ShowScaleAni();
    void ShowShakeAni();
    void AddNewHaveNumber(int num);
    // Flies into `_parent` (when given) and then merges into `_target` (`_isEqu`) or stays there.
    void MoveToTarget(GameObject* _target, bool _isEqu, GameObject* _parent);
    void MoveCallBack();

    static bool IsEquipmentLook(int goodsId) { return goodsId >= 2000 && goodsId <= 3999; }

protected:
    void Awake() override;
};
