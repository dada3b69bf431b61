#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class ToggleGroup;

// An on/off switch. `graphic` (the check mark) is enabled exactly while it is on. In a group,
// turning one on turns the others off; unless the group allows it, the one that is on cannot be
// switched off by a tap.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ~Toggle() override;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool> onValueChanged;
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // "isOn", "graphic" (path), "group" (path), plus Selectable's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void Tap();
    void ShowGraphic();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off (notifying them).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};
