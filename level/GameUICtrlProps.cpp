// The level screen's pick-up counters: goods given on the board are booked at once, then fly from
// their cell into the counter of their kind.
#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "core/Pool.h"
#include "core/UIAni_frame.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "level/GameGetPropAni.h"
#include "level/GameUICtrl.h"
#include "level/UIPart_GamePropTY.h"

namespace {
// Books picked-up goods and animates them into their counters. AddProp records the amount, builds
// an icon and gives its GameGetPropAni the counter's icon as target. Counters are kept by goods
// type in UIPart_GamePropTY_Dic, and CreatNewUIPart_GamePropTY adds one when a type without a live
// counter arrives.
constexpr int kCoinId = 1001;
}  // namespace

void GameUICtrl::AddProp(int _mapType, int _num, int _high, int _wide, int _gemType, bool _isKeyBosReward) {
    auto& cfg = BaseConfigs::GetInstance();
    // The amount goes into one of two separate tallies, by source, and also into the common one.
    if (_isKeyBosReward) cfg.Add_gameGetPropDic_keyBox(_mapType, _num);
    else cfg.Add_gameGetPropDic_other(_mapType, _num);
    cfg.Add_gameGetPropDic(_mapType, _num);

    GameObject* icon = NewImage("GameGetPropAni");
    auto* img = icon->GetComponent<Image>();
    auto* flight = icon->AddComponent<GameGetPropAni>();
    // A _gemType of -1 means coins without a multiplier, which take the ordinary way below. This
    // branch does not create a coin counter; if there is none, the flight gets a null target.
    if (_mapType == kCoinId && _gemType != -1) {
        icon->AddComponent<UIAni_frame>()->InitState("gs" + std::to_string(_gemType) + "_", 1, 8, true, true, 0.08f);
        if (auto sparkle = Resources::Load<Template>("UIPrefabs/xxtxsg")) {
            GameObject* s = Pool::GetInstance()->Creat(sparkle, Vector3(0, 0, 0), icon->transform());
            if (s) s->transform()->SetLocalScale({1, 1, 1});
        }
        UIPart_GamePropTY* coins = nullptr;
        if (auto it = UIPart_GamePropTY_Dic.find(kCoinId); it != UIPart_GamePropTY_Dic.end()) coins = it->second.Get();
        flight->InitState_Bs(coins && coins->Ima_icon ? coins->Ima_icon->gameObject() : nullptr, _num, _high, _wide);
        return;
    }
    const Goods_Config* goods = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(_mapType);
    if (goods) img->SetSprite(goods->icon);
    UIPart_GamePropTY* counter = nullptr;
    if (auto it = UIPart_GamePropTY_Dic.find(_mapType); it != UIPart_GamePropTY_Dic.end()) counter = it->second.Get();
    // A null here means a new type or an entry whose counter is gone; in both cases a new one
    // replaces the entry.
    if (!counter) counter = CreatNewUIPart_GamePropTY(_mapType);
    // Called after the sprite is set, because the size is taken from it.
    img->SetNativeSize();
    flight->InitState(counter && counter->Ima_icon ? counter->Ima_icon->gameObject() : nullptr, _num, _high, _wide);
}

UIPart_GamePropTY* GameUICtrl::CreatNewUIPart_GamePropTY(int _mapType) {
    GameObject* parent = obj_UIPart_GamePropTY.gObject.Get();
    auto tmpl = Resources::Load<Template>("UIPrefabs/UIPart_GamePropTY");
    GameObject* go = parent && tmpl ? Instantiate(tmpl, parent) : nullptr;
    auto* counter = go ? go->GetComponent<UIPart_GamePropTY>() : nullptr;
    if (!counter) return nullptr;
    // The number of counters so far sets the row. The first slides in at y -8; the third starts at
    // -208 and rests at -228.
    const float k = static_cast<float>(haveUIPart_GamePropTYNumber);
    UIMoveTo(go, {-209, -100 * k - 8, 0}, {92.2f, -110 * k - 8, 0}, 0.5f);
    counter->InitState(_mapType);
    UIPart_GamePropTY_Dic[_mapType] = counter;
    // Counted only on success, so a failed creation leaves no empty row.
    ++haveUIPart_GamePropTYNumber;
    return counter;
}
