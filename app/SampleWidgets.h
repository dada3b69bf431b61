#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
class Toggle;
class ToggleGroup;
class InputField;

// Small builders for the sample panel: each makes a UI object under `parent`.
namespace sample {
inline constexpr Color kInk{0.17f, 0.18f, 0.26f, 1};

// A rectangle anchored at `anchor` (both anchors), pivot at its centre, at `pos` with `size`.
RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size);
// A rectangle spanning the parent between the anchors, inset by `inset` on every side.
RectTransform* Stretch(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                       float inset = 0);
Image* AddImage(RectTransform* rt, const std::string& sprite, Color color = Color::white(), bool sliced = false);
Text* AddText(RectTransform* rt, const std::string& text, int size, Color color = kInk);
Button* MakeButton(GameObject* parent, const std::string& sprite, const std::string& label, Vector2 size);
Toggle* MakeToggle(GameObject* parent, const std::string& label, ToggleGroup* group, bool on);
InputField* MakeInput(GameObject* parent, const std::string& placeholder, Vector2 size);
}  // namespace sample
