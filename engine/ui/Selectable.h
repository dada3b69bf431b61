#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

#include "engine/ui/Graphic.h"

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Base of the interactive widgets: interactable flag (and the canvas groups'), and a colour tint
// of the target graphic by state (normal, highlighted, pressed, selected, disabled).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; ApplyState(); }
    // Interactable itself and allowed by every enclosing canvas group.
    bool IsInteractable() const;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target_ = g; ApplyState(); }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    // "interactable", "transition" ("None"/"ColorTint"), "normalColor", "pressedColor",
    // "highlightedColor", "disabledColor", "targetGraphic" (path in the template).
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnEnable() override { ApplyState(); }
    void Update() override { ApplyState(); }
    void ApplyState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    Ref<Graphic> target_;
};
