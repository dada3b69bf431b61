#pragma once
#include <functional>
#include <vector>

#include "engine/math/Color.h"

class GameObject;

// Reads and writes "the colour" of an object for colour and fade tweens and animators. The
// drawing layers register how their components answer (a sprite renderer, a UI graphic); the first
// that answers wins.
class ColorAccess {
public:
    using Getter = std::function<bool(GameObject*, Color&)>;
    using Setter = std::function<bool(GameObject*, const Color&)>;
    static void Register(Getter get, Setter set);
    static bool TryGet(GameObject* go, Color& out);
    static bool TrySet(GameObject* go, const Color& c);

private:
    struct Entry {
        Getter get;
        Setter set;
    };
    static std::vector<Entry>& Entries();
};
