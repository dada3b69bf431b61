#pragma once
#include <string>

#include "core/ui/UIBase.h"
#include "core/ui/UI_TipsBase.h"

// The tooltip: a description bubble next to the tapped widget, kept between two border markers and
// closed by a tap anywhere. At most one is open; a request while one is open is dropped.
class UI_Tips : public UI_TipsBase, public DiruRori::UIBase {
public:
    static UI_Tips* Instance() { return _instance.Get(); }
    static void Create(const std::string& p_tip, const Vector3& p_pos);
    static void CreateGoodsTip(int p_goodsId, const Vector3& p_pos);

    void Show(const std::string& p_text, const Vector3& p_pos);
    void BtEscCallback();
    void Refresh() override {}

protected:
    void Awake() override;

private:
    static UI_Tips* Open();
    static inline Ref<UI_Tips> _instance;
};
