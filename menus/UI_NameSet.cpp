/*
 * Checks the typed name before money is involved, then takes the price if the rename counter is
 * above zero, stores the name, raises the counter and saves. Every refusal returns before the
 * first change to the account.
 */
#include "menus/UI_NameSet.h"

#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "engine/ui/Font.h"

namespace {
// 0x3000 is the full-width space typed with East Asian keyboards.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000; }
// Besides the control ranges this refuses the Unicode line and paragraph separators. A tab is
// trimmed at the ends but refused inside a name.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
}  // namespace

std::string UI_NameSet::CleanName(const std::string& p_typed, std::string& p_fault) {
    std::u32string name = DecodeUtf8(p_typed);
    // " Ana " ends with first = 1 and last = 4, leaving three characters; a name of spaces alone
    // shrinks to nothing and is refused below.
    size_t first = 0, last = name.size();
    while (first < last && IsSpace(name[first])) ++first;
    while (last > first && IsSpace(name[last - 1])) --last;
    name = name.substr(first, last - first);
    p_fault.clear();
    // The length counts code points, not bytes: twelve Chinese characters pass although they take
    // 36 bytes.
    if (name.empty() || name.size() > static_cast<size_t>(kMaxNameChars)) {
        p_fault = "A name has 1 to 12 characters.";
        return {};
    }
    for (char32_t c : name)
        if (IsControl(c)) {
            p_fault = "A name cannot hold control characters.";
            return {};
        }
    return EncodeUtf8(name);
}

void UI_NameSet::Start() {
    yes.eButton()->onClick.AddListener([this] { BtAffirmCallback(); });
    esc.eButton()->onClick.AddListener([this] { EscCallback(); });
}

void UI_NameSet::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    const bool free = LocalSaveMgr::GetNumberOfStatistics(kCounter) <= 0;
    tip.gObject->SetActive(free);
    price.gObject->SetActive(!free);
}

void UI_NameSet::BtAffirmCallback() {
    const std::string& typed = name.eInputField()->text();
    if (typed.empty() || !LocalSaveMgr::accountDat) return;
    std::string fault;
    const std::string clean = CleanName(typed, fault);
    if (clean.empty()) {
        UI_Prompt::Create(fault);
        return;
    }
    if (LocalSaveMgr::GetNumberOfStatistics(kCounter) > 0) {
        if (!LocalSaveMgr::IsGoodsEnough(kPriceGoods, kPrice, 1)) return;
        LocalSaveMgr::RemoveGoods(kPriceGoods, kPrice);
    }
    LocalSaveMgr::accountDat->playerName = clean;
    // Free changes count too, which is what makes the next one cost.
    LocalSaveMgr::AddNumberOfStatistics(kCounter);
    LocalSaveMgr::Save();
    DiruRori::UIMgr::Instance()->UIRefresh();
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false);
}

void UI_NameSet::EscCallback() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false); }
