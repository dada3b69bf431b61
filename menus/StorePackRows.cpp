/*
 * Binds the rows of a pack list to their buttons and texts, fills them, and runs the steps from a
 * tap to the delivered goods. Awake gathers the row parts, then Start finds the store, lets the
 * subclass fill the rows through Refresh and connects the taps to BtClickCallback. FreePack puts a
 * rewarded video before a delivery, Present shows the popup and the flying icons, and CountUp
 * builds a callback that runs a counter up. Videos and popups answer later, so their callbacks
 * hold Ref handles and test them before use.
 */
#include "menus/StorePackRows.h"

#include "core/AdsMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/NumberTo.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/ui/Image.h"
#include "menus/GoodsAnimation.h"
#include "menus/StoreCards.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_GoodsPrompt.h"
#include "menus/UI_Store.h"

namespace {
constexpr float kCountUpTime = 1.0f;

GameObject* Child(Transform* row, const char* name) {
    return StoreCards::Descendant(row->gameObject(), name);
}
}  // namespace

Text* StorePackRows::RowText(Transform* row, const char* name) {
    GameObject* go = Child(row, name);
    return go ? go->GetComponent<Text>() : nullptr;
}

void StorePackRows::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* row = transform()->GetChild(i);
        // Each child adds one entry to all five lists, a null one where the part is missing, so
        // index i means the same row in each of them.
        rows.push_back(row->gameObject()->GetComponent<Button>());
        prices.push_back(RowText(row, "price"));
        counts.push_back(RowText(row, "count"));
        countsEx.push_back(RowText(row, "tip"));
        pricesDis.push_back(RowText(row, "Text_dis"));
    }
}

void StorePackRows::Start() {
    storeUI = gameObject()->GetComponentInParent<UI_Store>();
    // storeUI is set before this call, so a subclass can use it in its Refresh.
    Refresh();
    // The index is captured by value, so each button keeps its own row number.
    for (size_t i = 0; i < rows.size(); ++i)
        if (Button* b = rows[i].Get()) b->onClick.AddListener([this, i] { BtClickCallback(static_cast<int>(i)); });
}

// Rows out of range and rows without this text are passed over, so a list need not have all the
// texts.
void StorePackRows::SetText(std::vector<Ref<Text>>& texts, int row, const std::string& value) {
    if (row < 0 || row >= static_cast<int>(texts.size())) return;
    if (Text* t = texts[row].Get()) t->SetText(value);
}

void StorePackRows::FillRow(int row, bool free, const std::string& price, const std::string& priceSprite, int count,
                            int countEx, const std::string& tag) {
    SetText(prices, row, free ? WordStork::GetWord(kFreeWord) : price);
    SetPriceIcon(row, free, priceSprite);
    SetText(counts, row, std::to_string(count));
    SetBonus(row, countEx);
    SetTag(row, tag);
}

void StorePackRows::ShowRow(int row, bool on) {
    if (row < 0 || row >= transform()->childCount()) return;
    transform()->GetChild(row)->gameObject()->SetActive(on);
}

void StorePackRows::SetPriceIcon(int row, bool free, const std::string& sprite) {
    // This check also covers prices, which got one entry per child in Awake; the set of children
    // must therefore stay the same afterwards.
    if (row < 0 || row >= transform()->childCount()) return;
    GameObject* icon = Child(transform()->GetChild(row), "priceIcon");
    if (!icon) return;
    // A free pack shows the video icon even when a sprite is given.
    std::string name = free ? "icon_video" : sprite;
    icon->SetActive(!name.empty());
    if (Image* image = icon->GetComponent<Image>(); image && !name.empty()) image->SetSprite(name);
    // A price without an icon stands in the middle of its tag.
    if (Text* price = prices[row].Get(); price && name.empty()) {
        // Only x is reset to the anchor; the height set in the template is kept.
        RectTransform* rt = price->rectTransform();
        rt->SetAnchoredPosition({0.0f, rt->anchoredPosition().y});
    }
}

void StorePackRows::SetBonus(int row, int countEx) {
    // A bonus of 50 puts 50 into the word and shows the ribbon; 0 empties the text and hides it.
    SetText(countsEx, row, countEx > 0 ? WordStork::Format(WordStork::GetWord(10032), std::to_string(countEx)) : "");
    if (row < 0 || row >= transform()->childCount()) return;
    if (GameObject* ribbon = Child(transform()->GetChild(row), "bonus")) ribbon->SetActive(countEx > 0);
}

void StorePackRows::SetTag(int row, const std::string& tag) {
    SetText(pricesDis, row, tag);
    if (row < 0 || row >= transform()->childCount()) return;
    if (GameObject* corner = Child(transform()->GetChild(row), "tag")) corner->SetActive(!tag.empty());
}

void StorePackRows::Prompt(int wordId) { UI_Prompt::Create(WordStork::GetWord(wordId)); }

void StorePackRows::SendEvent(const std::string& eventId) { TalkingDataMgr::CustomEvent(eventId, {}); }

void StorePackRows::FreePack(const std::string& counterKey, int limit, const std::string& eventId,
                             std::function<void()> deliver, std::function<bool()> refused) {
    // With a limit of 3, counts of 0 to 2 go on to the video and a count of 3 ends here with the
    // prompt.
    if (LocalSaveMgr::GetNumberOfStatistics(counterKey) >= limit) {
        Prompt(kFreeLimitWord);
        return;
    }
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    // The list may be destroyed while the video plays, so the callback holds a handle instead of
    // this.
    Ref<StorePackRows> self = this;
    ads->OpenAds_Video([self, counterKey, limit, eventId, deliver = std::move(deliver), refused](bool rewarded) {
        // Leaving here or at the checks below does not touch the counter, so a video broken off or
        // a refused delivery uses up no pack.
        if (!rewarded || !self.Get() || !LocalSaveMgr::accountDat) return;
        if (refused && refused()) return;
        // Another video may have used up the day's packs while this one played.
        if (LocalSaveMgr::GetNumberOfStatistics(counterKey) >= limit) {
            Prompt(kFreeLimitWord);
            return;
        }
        // The pack is counted before deliver runs, so whatever deliver reads or saves already
        // includes it.
        LocalSaveMgr::AddNumberOfStatistics(counterKey);
        SendEvent(eventId);
        deliver();
    }, "");
}

// The counter is passed as a pointer to member and looked up when the callback runs, on a store
// that is still there. The goods count is read at that time too, so it includes what was delivered
// after the callback was made.
std::function<void()> StorePackRows::CountUp(Ref<UI_Store> store, E UI_Store::*counter, int goodsId) {
    return [store, counter, goodsId] {
        UI_Store* s = store.Get();
        UIPart_goods* widget = s ? (s->*counter).eGoods() : nullptr;
        Text* text = widget ? widget->count.Get() : nullptr;
        if (text) NumberTo::Get(text->gameObject())->Init(LocalSaveMgr::GetGoodsCount(goodsId), kCountUpTime);
    };
}

void StorePackRows::Present(int goodsId, int count, int icons, E UI_Store::*counter, std::function<void()> onArrive) {
    Ref<UI_Store> store = storeUI;
    UI_GoodsPrompt::Create([store, goodsId, icons, counter, onArrive = std::move(onArrive)] {
        UI_Store* s = store.Get();
        if (!s) return;  // the store was closed meanwhile: the goods are already saved
        UIPart_goods* widget = (s->*counter).eGoods();
        // The overlay has to be opened before its instance is asked for; without one the icons are
        // left out.
        DiruRori::UIMgr::Instance()->UICreate(DiruRori::UIModule::GoodsAnimation, false);
        GoodsAnimation* overlay = GoodsAnimation::Instance();
        if (!overlay) return;
        Vector3 start = s->transform()->position();
        Text* countText = widget ? widget->count.Get() : nullptr;
        Image* icon = widget ? widget->icon.Get() : nullptr;
        // Without a counter text the icons end where they start, so the overlay still gets a valid
        // target and the arrival callback.
        Vector3 target = countText ? countText->transform()->position() : start;
        overlay->MoveTo(goodsId, icons, start, target, icon ? icon->gameObject() : nullptr, onArrive);
    }, {GoodsDat(goodsId, count)});
}
