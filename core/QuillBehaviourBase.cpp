/*
 * Forwards device calls to a bridge set from outside, and tests whether a press or the first touch
 * began over the UI.
 */
#include "core/QuillBehaviourBase.h"

#include <stdexcept>

#include "engine/input/Input.h"

void QuillBehaviourBase::CallAndroidMethod(const std::string& p_method, const std::vector<std::any>& p_objs) {
    if (!currentActivity) throw std::runtime_error("no device bridge for the call " + p_method);
    currentActivity(p_method, p_objs);
}

bool QuillBehaviourBase::ClickInTheUI() const {
    if (!Input::GetMouseButtonDown(0)) {
        if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return false;
    }
    // Without a UI test set, the answer is false.
    return isPointerOverUI && isPointerOverUI();
}
