#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/random/Random.h"

// Base of the panel scripts and a few managers: a bridge call to the device, a UI-click test and a
// random reordering of a list.
class QuillBehaviourBase : public Component {
public:
    using ActivityCall = std::function<void(const std::string& method, const std::vector<std::any>& args)>;
    // The device bridge, set by a platform that has one; without it a call fails.
    static inline ActivityCall currentActivity;
    // Answers whether the pointer is over a UI element; set by the UI layer.
    static inline std::function<bool()> isPointerOverUI;

    // Calls the named method of the device bridge. Throws std::runtime_error when there is no
    // bridge; a failure of the call itself passes on to the caller.
    void CallAndroidMethod(const std::string& p_method, const std::vector<std::any>& p_objs);
    // True when a press or a touch began this frame over a UI element.
    bool ClickInTheUI() const;

    // A new list of the same elements in a random order. Each element goes to a position drawn
    // from 0 to the new list's count inclusive, so every order can come out.
    template <typename T>
    std::vector<T> RandomSort(const std::vector<T>& list) const {
        std::vector<T> result;
        result.reserve(list.size());
        RandomGenerator rng = Random::NewGenerator();
        for (const T& item : list) {
            int index = rng.Next(0, static_cast<int>(result.size()) + 1);
            result.insert(result.begin() + index, item);
        }
        return result;
    }
};
