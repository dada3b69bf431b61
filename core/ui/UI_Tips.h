#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "core/ui/UI_TipsBase.h"

// The tooltip: a description bubble next to the tapped widget, kept between two border markers and
// closed by a tap anywhere. At most one is open; a request while one is open is dropped.
class UI_Tips : public UI_TipsBase, public SingleInstance<UI_Tips>, public DiruRori::UIBase {
public:
    static void Create(const std::string& p_tip, const Vector3& p_pos);
    static void CreateGoodsTip(int p_goodsId, const Vector3& p_pos);

    void Show(const std::string& p_text, const Vector3& p_pos);
    void BtEscCallback();
    void Refresh() override {}

protected:
    void Awake() override;

private:
    static UI_Tips* Open();
};
