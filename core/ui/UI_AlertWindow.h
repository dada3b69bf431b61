#pragma once
#include <functional>
#include <string>

#include "core/SingleInstance.h"
#include "core/ui/AlertWindowData.h"
#include "core/ui/UIBase.h"
#include "core/ui/UI_AlertWindowBase.h"

// The alert window: a modal question with a message and the buttons "no" and "yes", where "yes"
// runs an action. Alerts requested while one is open wait in the application object's queue.
class UI_AlertWindow : public UI_AlertWindowBase, public SingleInstance<UI_AlertWindow>, public DiruRori::UIBase {
public:
    static void Create(int p_contentId, int p_bt1Id, int p_bt2Id, std::function<void()> p_callback);
    static void Create(const std::string& p_content, const std::string& p_bt1, const std::string& p_bt2,
                       std::function<void()> p_callback);
    static void Create(const DiruRori::AlertWindowData& p_data);

    std::function<void()> trueCallback;
    // The alert on show (its texts as given).
    DiruRori::AlertWindowData data;

    void Set(const DiruRori::AlertWindowData& p_data);
    void BtYesCallback();
    void BtNoCallback();
    void Refresh() override {}

protected:
    void Awake() override;
};
