#pragma once
#include <functional>
#include <vector>

#include "engine/math/Color.h"

class GameObject;

// Reads and writes "the colour" of an object for colour and fade tweens and animators: its
// SpriteRenderer's or UI Graphic's colour, or what a registered accessor answers (the first that
// answers wins when reading; every one that answers is written).
class ColorAccess {
public:
    using Getter = std::function<bool(GameObject*, Color&)>;
    using Setter = std::function<bool(GameObject*, const Color&)>;
    // `first`: asked before the others (a component that owns its renderer's colour).
    static void Register(Getter get, Setter set, bool first = false);
    static bool TryGet(GameObject* go, Color& out);
    static bool TrySet(GameObject* go, const Color& c);

private:
    struct Entry {
        Getter get;
        Setter set;
    };
    static std::vector<Entry>& Entries();
};
