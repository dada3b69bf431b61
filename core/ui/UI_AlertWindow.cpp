/*
 * The Create forms lead to the one taking AlertWindowData, which queues the alert while a window
 * is open and otherwise opens the panel and fills it through Set. This relies on Awake taking the
 * instance during UICreate. Both buttons close the panel through UIMgr.
 */
#include "core/ui/UI_AlertWindow.h"

#include "core/Global.h"
#include "core/WordStork.h"
#include "core/ui/TextUnits.h"
#include "core/ui/UIMgr.h"

namespace {
constexpr int kCentredUpTo = 14;  // longer messages are left-aligned

void SetLabel(E& handle, const std::string& text) {
    if (Text* label = handle.eText()) label->SetText(text);
}
}  // namespace

void UI_AlertWindow::Create(int p_contentId, int p_bt1Id, int p_bt2Id, std::function<void()> p_callback) {
    Create(WordStork::GetWord(p_contentId), WordStork::GetWord(p_bt1Id), WordStork::GetWord(p_bt2Id),
           std::move(p_callback));
}

void UI_AlertWindow::Create(const std::string& p_content, const std::string& p_bt1, const std::string& p_bt2,
                            std::function<void()> p_callback) {
    Create(DiruRori::AlertWindowData{p_content, p_bt1, p_bt2, std::move(p_callback)});
}

void UI_AlertWindow::Create(const DiruRori::AlertWindowData& p_data) {
    if (Instance()) {
        DiruRori::Global::Instance()->AddAlertWindow(p_data);
        return;
    }
    DiruRori::UIMgr::Instance()->UICreate(path_prefab, false, {});
    // If UICreate had to stand in an empty panel, no window exists to take the instance, and the
    // alert is not shown.
    if (UI_AlertWindow* window = Instance()) window->Set(p_data);
}

void UI_AlertWindow::Awake() {
    UI_AlertWindowBase::Awake();
    TakeInstance();
    if (Button* b = yes.eButton()) b->onClick.AddListener([this] { BtYesCallback(); });
    if (Button* b = no.eButton()) b->onClick.AddListener([this] { BtNoCallback(); });
}

void UI_AlertWindow::Set(const DiruRori::AlertWindowData& p_data) {
    data = p_data;
    trueCallback = p_data.callback;
    if (Text* label = content.eText()) {
        // A count of 14 is still centred; 15 is aligned left.
        bool longText = TextUnits::Count(p_data.content) > kCentredUpTo;
        label->SetAlignment(longText ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
        label->SetText(p_data.content);
    }
    SetLabel(noText, p_data.bt1);
    SetLabel(yesText, p_data.bt2);
}

void UI_AlertWindow::BtYesCallback() {
    // The local copy keeps the callback alive even if it replaces trueCallback. It runs before the
    // window closes, so an alert it requests is queued.
    if (auto callback = trueCallback) callback();
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false);
}

void UI_AlertWindow::BtNoCallback() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false); }
