#pragma once
#include <string>

#include "core/ConstData.h"
#include "core/ui/UIBase.h"
#include "menus/UI_NameSetBase.h"

// The rename panel: the first change of the player's name is free, every later one costs 20
// diamonds. A name is trimmed and must be 1 to 12 printable characters; a refused name, or one
// the player cannot pay for, changes nothing.
class UI_NameSet : public UI_NameSetBase, public DiruRori::UIBase {
public:
    static constexpr int kPriceGoods = ConstData::diamondId;
    static constexpr int kPrice = 20;
    static constexpr int kMaxNameChars = 12;
    static constexpr const char* kCounter = "nameSetTimes";

    void Refresh() override;
    void BtAffirmCallback();
    void EscCallback();

    // The name as it is stored (trimmed), or empty with `p_fault` set when it cannot be used.
    static std::string CleanName(const std::string& p_typed, std::string& p_fault);

protected:
    void Start() override;
};
