#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AccountSave.h"
#include "pvp/PVPBagType.h"

class E;
class GameObject;
class Template;
class UIPartPlayerCard;

// The match cosmetics: per kind its table rows (goods id, unlock rule, the rule's parameter), what
// the own account may do about an item, the account field of the item in use, and the cells the
// shop and the bag show them in. A cosmetic is owned while the account holds at least one.
class MatchCosmetics {
public:
    struct Item {
        int goodsId = 0;
        int unlock = 0;
        int price = 0;
    };
    // What the account may do about an item.
    enum class Offer {
        Owned,        // nothing: it is the account's
        Free,         // take it for nothing (its condition holds)
        ForDiamonds,  // buy it for `price` diamonds
        NeedsHero,    // a portrait whose hero the account lacks
        NeedsDan,     // a frame or card whose dan the account has not reached
        NeedsLevel,   // a title whose level the account has not passed
        NotHere,      // not obtainable in the shop
    };

    static constexpr int kDiamondGoods = 1015;
    // Portraits of heroes; titles bought, titles won by a level.
    static constexpr int kHeroUnlock = 1;
    static constexpr int kBuyUnlock = 5;
    static constexpr int kLevelUnlock = 3;

    // The kind's rows in table order.
    static std::vector<Item> Items(PVPBagType p_kind);
    static bool Owned(int p_goodsId);
    // The own dan ("pvp_1v1_level", 0 without one).
    static int OwnDan();
    static Offer OfferOf(PVPBagType p_kind, const Item& p_item);
    // The account's field holding the kind's item in use.
    static int& Worn(AccountSave& p_account, PVPBagType p_kind);
    // Shows the item on the card (a path has nothing to show there).
    static void Preview(UIPartPlayerCard& p_card, PVPBagType p_kind, int p_goodsId);

    // A fixed cell of a kind: shown with the item's icon, its owned and in-use marks. Head cells take
    // the icon's native size.
    static void ShowCell(E& p_cell, PVPBagType p_kind, const Item& p_item, bool p_geted, bool p_selected);
    static void HideCell(E& p_cell);
    // Turns the cell's toggle on or off without running its handlers.
    static void SetToggle(GameObject* p_cell, bool p_on);
    // Removes every title cell under the content.
    static void ClearTitles(E& p_content);
    // A title cell from its template under the content, in the content's toggle group; a tap runs
    // p_tap.
    static GameObject* AddTitle(const std::shared_ptr<Template>& p_cell, E& p_content, const Item& p_item,
                                bool p_geted, bool p_selected, std::function<void()> p_tap);
};
