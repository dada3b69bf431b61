#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UI_SwitchAnimationBase.h"

namespace DiruRori {

// The panel-switch curtain: four layers close over the screen, the icon pops up, the new panel is
// switched on and the replaced ones are closed unseen, then the layers open again (1.2 s of game
// time). Its object is active exactly while a switch runs. A request made while one runs is carried
// out right after it.
class UI_SwitchAnimation : public UI_SwitchAnimationBase {
public:
    // Run once when the screen has been covered, then cleared (the action form of Display).
    static inline std::function<void()> ShowCompleteCallback;

    // p_uiObj (a panel made inactive, may be null) is switched on and the panels at p_desUIPath are
    // closed while the screen is covered.
    void Display(GameObject* p_uiObj, const std::vector<std::string>& p_desUIPath);
    void Display(std::function<void()> p_showCallback);
    Routine HideUI(Ref<GameObject> p_uiObj, std::vector<std::string> p_desUIPath);
    void IconAnimation();

    // Requests waiting for the running switch to end.
    size_t pendingCount() const { return pending_.size(); }

private:
    struct Request {
        Ref<GameObject> panel;
        std::vector<std::string> paths;
        std::function<void()> showCallback;
    };
    void Run(Request request);
    void PlayLayers(const std::string& state);
    std::deque<Request> pending_;
};

}  // namespace DiruRori
