#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

class GameObject;
class Graphic;

// Reads the frame as the canvases draw it and lists what a player would see wrong in its layout:
// - a text that does not fit its box at its font (lines cut off below, a word split over two lines,
//   a line or the lines reaching out of the box where the text overflows);
// - a text or a button that reaches out of the screen;
// - a text or a button drawn under an opaque part of its own panel, or under a small opaque part
//   of a panel above it (a whole panel drawn over another hides it on purpose);
// - parts that must be kept clear of each other (a tutorial box and what it points at).
// Each fault reads "screen: part: what", the part by its path from its panel.
class LayoutCheck {
public:
    struct Drawn {
        Graphic* graphic = nullptr;
        GameObject* panel = nullptr;  // the panel the graphic belongs to (its UI tree's top object)
        Rect screen;                  // the drawn mesh's bounds in screen pixels (bottom-left origin), clipped
        float alpha = 0;              // its colour's alpha after tint and canvas groups
        int order = 0;                // draw order
    };

    explicit LayoutCheck(std::string screen) : screen_(std::move(screen)) {}
    // A part template opened alone stands where its panel would put it: its edges are not the screen's.
    void IgnoreScreenEdges() { edges_ = false; }

    // Reads the frame now (the last layout pass's meshes) and checks texts, screen edges and cover.
    void CheckFrame();
    // `a` and `b` must not overlap on screen (by more than a pixel), said as `what`.
    void KeepApart(GameObject* a, GameObject* b, const std::string& what);
    // The object a tutorial lifts above its dimming stands over the dimmed screen on purpose.
    void Lifted(GameObject* part) { lifted_ = part; }
    // The part's drawn bounds this frame (its own graphics and its children's), empty when nothing shows.
    Rect Bounds(GameObject* part) const;

    const std::vector<std::string>& faults() const { return faults_; }
    // All faults, one a line.
    std::string Report() const;

    // The part's path below its panel ("Panel/child/grandchild").
    static std::string PathOf(GameObject* go);

private:
    void Collect();
    void Fault(GameObject* part, const std::string& what);
    // Whether a backdrop of a popup is drawn between the two (the popup dims what lies under it).
    bool BehindBackdrop(const Drawn& under, const Drawn& over, const Rect& screen) const;

    std::string screen_;
    std::vector<Drawn> drawn_;
    std::vector<std::string> faults_;
    bool edges_ = true;
    GameObject* lifted_ = nullptr;
    std::map<Graphic*, Rect> lastSeen_;  // where each part was drawn in the frame looked at before
};
