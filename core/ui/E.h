#pragma once
#include <typeindex>
#include <unordered_map>

#include "core/ui/ToggleStateCustom.h"
#include "engine/anim/Animator.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class UIPart_fastRepair;
class UIPart_gameTicket;
class UIPart_rewardLevelItem;
class HeroUISpine;
class NightAndDay;
class UIPart_goods;
class UIPartHero;
class UIPartStore_hero;
class UIPartStore_equip;
class UIPartHeroHp;
class UIPart_common_bottomMenu;
class UIPartPlayerCard;
class UIPartHaveBgGoods;
class UIPartGameShop_item;
class Shop_headItem_xxBase;
class Shop_headframeItem_xxBase;
class Shop_cardBgItem_xxBase;
class Shop_pathItem_xxBase;
class Shop_playerTitleItem_xxBase;

// The view handle of one bound child of a panel: wraps the object and hands out its components,
// each looked up once and kept. A destroyed component reads as absent and is looked up again.
class E {
public:
    E() = default;
    explicit E(GameObject* p_gObjcet) : gObject(p_gObjcet) {}

    Ref<GameObject> gObject;

    RectTransform* eRectTransform() { return Cached(_RectTransform); }
    ScrollRect* eScrollRect() { return Cached(_ScrollRect); }
    Image* eImage() { return Cached(_Image); }
    Text* eText() { return Cached(_Text); }
    InputField* eInputField() { return Cached(_InputField); }
    Button* eButton() { return Cached(_Button); }
    Toggle* eToggle() { return Cached(_Toggle); }
    VideoPlayer* eVideoPlayer() { return Cached(_VideoPlayer); }
    RawImage* eRawImage() { return Cached(_RawImage); }
    Animator* eAnimator() { return Cached(_Animator); }
    ScrollList* eScrollList() { return Cached(_ScrollList); }
    ToggleStateCustom* eToggleStateCustom() { return Cached(_ToggleStateCustom); }

    // The same cached look-up for the widget scripts of the screens (goods icon, hero figure, shop
    // cells, ...), whose classes live with those screens: handle.Get<UIPart_goods>().
    template <typename T>
    T* Get() {
        Ref<Component>& slot = others_[std::type_index(typeid(T))];
        if (Component* c = slot.Get()) return static_cast<T*>(c);
        T* found = gObject ? gObject->GetComponent<T>() : nullptr;
        slot = found;
        return found;
    }

    // The screens' widgets, by the names the panels use. Templates, so that a panel that calls one
    // supplies the widget's class, which lives with its screen.
    template <typename T = HeroUISpine>
    T* eHeroUISpine() { return Get<T>(); }
    template <typename T = UIPart_gameTicket>
    T* eGameTicket() { return Get<T>(); }
    template <typename T = UIPart_rewardLevelItem>
    T* eRewardLevelItem() { return Get<T>(); }
    template <typename T = UIPart_fastRepair>
    T* eFastRepair() { return Get<T>(); }
    template <typename T = UIPart_goods>
    T* eGoods() { return Get<T>(); }
    template <typename T = NightAndDay>
    T* eNightAndDay() { return Get<T>(); }
    template <typename T = UIPartHero>
    T* eUIPartHero() { return Get<T>(); }
    template <typename T = UIPartStore_hero>
    T* eUIPartStore_hero() { return Get<T>(); }
    template <typename T = UIPartStore_equip>
    T* eUIPartStore_equip() { return Get<T>(); }
    template <typename T = UIPartHeroHp>
    T* eUIPartHeroHp() { return Get<T>(); }
    template <typename T = UIPart_common_bottomMenu>
    T* eBottomMenu() { return Get<T>(); }
    template <typename T = UIPartPlayerCard>
    T* eUIPartPlayerCard() { return Get<T>(); }
    template <typename T = UIPartHaveBgGoods>
    T* eUIPartHaveBgGoods() { return Get<T>(); }
    template <typename T = UIPartGameShop_item>
    T* eUIPartGameShop_item() { return Get<T>(); }
    // The match cosmetics' cells.
    template <typename T = Shop_headItem_xxBase>
    T* eShop_headItem() { return Get<T>(); }
    template <typename T = Shop_headframeItem_xxBase>
    T* eShop_headframeItem() { return Get<T>(); }
    template <typename T = Shop_cardBgItem_xxBase>
    T* eShop_cardBgItem() { return Get<T>(); }
    template <typename T = Shop_pathItem_xxBase>
    T* eShop_pathItem() { return Get<T>(); }
    template <typename T = Shop_playerTitleItem_xxBase>
    T* eShop_playerTitleItem() { return Get<T>(); }

    // How many component look-ups this handle made (a handle looks each kind up once).
    int lookups() const { return lookups_; }

private:
    template <typename T>
    T* Cached(Ref<T>& cache) {
        if (T* c = cache.Get()) return c;
        ++lookups_;
        T* found = gObject ? gObject->template GetComponent<T>() : nullptr;
        cache = found;
        return found;
    }

    Ref<RectTransform> _RectTransform;
    Ref<ScrollRect> _ScrollRect;
    Ref<Image> _Image;
    Ref<Text> _Text;
    Ref<InputField> _InputField;
    Ref<Button> _Button;
    Ref<Toggle> _Toggle;
    Ref<VideoPlayer> _VideoPlayer;
    Ref<RawImage> _RawImage;
    Ref<Animator> _Animator;
    Ref<ScrollList> _ScrollList;
    Ref<ToggleStateCustom> _ToggleStateCustom;
    std::unordered_map<std::type_index, Ref<Component>> others_;
    int lookups_ = 0;
};
