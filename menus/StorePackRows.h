#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/config/ConfigManager.h"
#include "core/ui/E.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_Store;

// What the three pack lists of the store's currency tab share: one button per row (the direct
// children of the list's object, in child order) with the texts "price", "count", "tip" and
// "Text_dis" below it, the free packs by rewarded video, and the presentation of a delivery (the
// reward popup, then goods flying into a counter of the store).
//
// Row object i stands for the table row whose id is i + 1, wherever that row stands in the file; a
// row object without a table row is hidden.
class StorePackRows : public Component {
public:
    static constexpr int kFreeLimitWord = 10124;
    static constexpr int kFreeWord = 10187;

    Ref<UI_Store> storeUI;
    std::vector<Ref<Button>> rows;
    std::vector<Ref<Text>> prices;
    std::vector<Ref<Text>> counts;
    std::vector<Ref<Text>> countsEx;
    std::vector<Ref<Text>> pricesDis;

    // Fills the row texts from the table.
    virtual void Refresh() = 0;
    // A tap on row object `row`.
    virtual void BtClickCallback(int row) = 0;

protected:
    void Awake() override;
    void Start() override;

    static void SetText(std::vector<Ref<Text>>& texts, int row, const std::string& value);
    // Row object i shows the table row with id i + 1 through `fill` (row, record), or hides.
    template <typename Record, typename Fill>
    void ForEachRow(const ConfigManager<Record>& table, Fill fill) {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const Record* r = table.GetData(i + 1);
            ShowRow(i, r != nullptr);
            if (r) fill(i, *r);
        }
    }
    // The texts of one row: a free pack reads "Free" by a video icon, a priced one its price by
    // `priceSprite` (none: the price alone).
    void FillRow(int row, bool free, const std::string& price, const std::string& priceSprite, int count, int countEx,
                 const std::string& tag);
    // Shows or hides row object `row`.
    void ShowRow(int row, bool on);
    // The price icon of a row: a video for a free pack, else `sprite` (none hides it).
    void SetPriceIcon(int row, bool free, const std::string& sprite);
    // The bonus line "+N bonus", hidden with its ribbon when there is no bonus.
    void SetBonus(int row, int countEx);
    // The corner tag, hidden when the row has no tag text.
    void SetTag(int row, const std::string& tag);

    // A free pack: refused with the daily-limit prompt once `counterKey` reached `limit`; otherwise
    // a rewarded video, and when it was watched the counter goes up, `eventId` is sent and
    // `deliver` runs. A video's answer delivers one pack at most; `refused`, when given, is asked
    // again when the answer comes and stops the delivery (it shows its own prompt).
    void FreePack(const std::string& counterKey, int limit, const std::string& eventId, std::function<void()> deliver,
                  std::function<bool()> refused = nullptr);
    // The reward popup with (goodsId, count); when it is closed, `icons` icons (-1 for ten) fly from
    // the store to the counter, and `onArrive` runs when the first lands.
    void Present(int goodsId, int count, int icons, E UI_Store::*counter, std::function<void()> onArrive);
    // The counter of the store counts up to what the save holds, in one second.
    static std::function<void()> CountUp(Ref<UI_Store> store, E UI_Store::*counter, int goodsId);
    static void Prompt(int wordId);
    static void SendEvent(const std::string& eventId);

private:
    static Text* RowText(Transform* row, const char* name);
};
