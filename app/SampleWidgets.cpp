/*
 * Creates the UI objects of the sample scenes, each under a given parent and on the UI layer.
 * Everything rests on MakeRect, which places a rectangle around one anchor point; Stretch spreads
 * such a rectangle between two anchors. The button, toggle and input builders combine these with
 * images and texts, then connect the parts to the control they return.
 */
#include "app/SampleWidgets.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sample {

RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->layer = 5;
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Both anchors are the same point, so the size delta is the size itself. They are set first
    // because size and position are measured from them.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* Stretch(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, float inset) {
    RectTransform* rt = MakeRect(name, parent, anchorMin, {0, 0}, {0, 0});
    rt->SetAnchors(anchorMin, anchorMax);
    // The size delta is added to the span between the anchors. An inset of 24 in a 640 by 96 field
    // gives -48 each way, leaving 592 by 48.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Image* AddImage(RectTransform* rt, const std::string& sprite, Color color, bool sliced) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    // An empty name leaves the image without a sprite, showing just its colour.
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetColor(color);
    if (sliced) img->SetType(Image::Type::Sliced);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& text, int size, Color color) {
    return Text::AddLabel(rt->gameObject(), text, size, color);
}

Button* MakeButton(GameObject* parent, const std::string& sprite, const std::string& label, Vector2 size) {
    RectTransform* rt = MakeRect("Button", parent, {0.5f, 0.5f}, {0, 0}, size);
    AddImage(rt, sprite, Color::white(), true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    RectTransform* lr = Stretch("Label", rt->gameObject(), {0, 0}, {1, 1});
    lr->SetAnchoredPosition({0, 4});
    Text* t = AddText(lr, label, 40, Color::white());
    // Put on the label's object, so it shades the text and not the button's image.
    auto* shadow = lr->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 0.35f};
    shadow->effectDistance = {2, -3};
    (void)t;
    return button;
}

Toggle* MakeToggle(GameObject* parent, const std::string& label, ToggleGroup* group, bool on) {
    RectTransform* rt = MakeRect("Toggle", parent, {0.5f, 0.5f}, {0, 0}, {300, 72});
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    // The box covers 4 to 68 from the left and the label 80 to 300, which is exactly the toggle's
    // width. A longer label needs both widths changed.
    RectTransform* box = MakeRect("Background", rt->gameObject(), {0, 0.5f}, {36, 0}, {64, 64});
    Image* bg = AddImage(box, "toggle_bg");
    RectTransform* mark = MakeRect("Checkmark", box->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    Image* check = AddImage(mark, "checkmark");
    // The mark lies over the box, so it must not take the presses meant for the toggle.
    check->raycastTarget = false;
    RectTransform* lr = MakeRect("Label", rt->gameObject(), {0, 0.5f}, {190, 0}, {220, 64});
    Text* t = AddText(lr, label, 36);
    t->SetAlignment(TextAnchor::MiddleLeft);
    toggle->SetTargetGraphic(bg);
    toggle->SetGraphic(check);
    // Sets the starting state without raising the change event, and before joining the group, so
    // building a row of toggles does not look like user input.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    return toggle;
}

InputField* MakeInput(GameObject* parent, const std::string& placeholder, Vector2 size) {
    RectTransform* rt = MakeRect("InputField", parent, {0.5f, 0.5f}, {0, 0}, size);
    AddImage(rt, "input_bg", Color::white(), true);
    auto* field = rt->gameObject()->AddComponent<InputField>();
    // Placeholder and typed text use the same inset and alignment, so typing begins exactly where
    // the hint stood.
    RectTransform* ph = Stretch("Placeholder", rt->gameObject(), {0, 0}, {1, 1}, 24);
    Text* pt = AddText(ph, placeholder, 36, {0.55f, 0.57f, 0.65f, 1});
    pt->SetAlignment(TextAnchor::MiddleLeft);
    RectTransform* tr = Stretch("Text", rt->gameObject(), {0, 0}, {1, 1}, 24);
    Text* tt = AddText(tr, "", 36);
    tt->SetAlignment(TextAnchor::MiddleLeft);
    field->SetTextComponent(tt);
    field->SetPlaceholder(pt);
    field->SetCharacterLimit(16);
    return field;
}

}  // namespace sample
