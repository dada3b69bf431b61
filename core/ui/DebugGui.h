#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

class DrawList;

// The test build's immediate-mode overlay: components derived from OnGuiBehaviour describe their
// labels, boxes and buttons in OnGUI once per frame (in the draw phase); positions are screen
// pixels from the top-left corner. The pass's items are kept for inspection and painted over
// everything else in the frame: a label as its text (an empty one as a filled rectangle of its
// colour), a box as a dark panel under its title, a button as a grey face with its text centred.
class DebugGui {
public:
    enum class Kind { Label, Box, Button };
    struct Item {
        Kind kind;
        Rect rect;
        std::string text;
        Color color = Color::white();
        int fontSize = 0;
    };

    static void Label(const Rect& rect, const std::string& text, const Color& color, int fontSize);
    static void Box(const Rect& rect, const std::string& title);
    // Draws the button; true in the pass that follows a press inside it.
    static bool Button(const Rect& rect, const std::string& text);
    // A tap at a point (pixels from the top-left), seen by the next pass.
    static void Press(Vector2 point);
    static const std::vector<Item>& items() { return shown_; }
    // Runs the passes in the draw phase and paints their items (once; later calls do nothing).
    static void Install();
    static void RunPass();
    static void Paint(DrawList& list);

private:
    static inline std::vector<Item> building_, shown_;
    static inline std::vector<Vector2> presses_, pending_;
    static inline bool installed_ = false;
};

// A component with an overlay pass.
class OnGuiBehaviour : public Component {
public:
    virtual void OnGUI() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
