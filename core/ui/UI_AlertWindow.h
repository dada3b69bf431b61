#pragma once
#include <functional>
#include <string>

#include "core/ui/AlertWindowData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace DiruRori {

// Minimal stand-in for the alert window until the UI framework lands: it opens
// "UIPrefabs/UI_AlertWindow" through the panel manager and holds the alert's data, or hands the
// alert to the application object's queue while another alert is open.
class UI_AlertWindow : public Component {
public:
    static UI_AlertWindow* Instance() { return instance.Get(); }
    static void Create(const std::string& p_content, const std::string& p_bt1, const std::string& p_bt2,
                       std::function<void()> p_callback);
    static void Create(const AlertWindowData& p_data);

    AlertWindowData data;
    // The "yes" button: closes the window and runs the action.
    void BtYesCallback();

protected:
    void Awake() override { instance = this; }

private:
    static inline Ref<UI_AlertWindow> instance;
};

}  // namespace DiruRori
