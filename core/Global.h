#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TeachQueue.h"
#include "core/ui/AlertWindowData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Image;
class Sprite;

namespace DiruRori {

// The application object: brings the game up, turns Escape into closing the alert or the quit
// dialog, shows queued tutorials and alerts one at a time, and hands out atlas sprites by name.
class Global : public Component, public SingleInstance<Global> {
public:
    static std::string Platform() { return "Android"; }

    bool playRocketAnimation = true;
    bool isPVPSuccessGetStarAnimation = false;
    std::vector<TeachQueue> teachCache;
    std::vector<AlertWindowData> alertCache;

    // The sprite of that name from the atlas; null when the atlas has none. Needs no instance.
    static std::shared_ptr<Sprite> GetSprite(const std::string& p_spriteName);
    // Puts the sprite on the image at its native size, then scales it to fit p_size: limits above
    // 1 cap enlargement, below 1 cap reduction; scale type 2 only enlarges, 1 only reduces.
    void SetSprite(Image* p_img, const std::string& p_sprite, float p_size, int p_scaletype,
                   const std::vector<float>& p_scalelimit) const;
    // The factor SetSprite applies to an image of that native size, or none to leave the scale.
    static std::optional<float> FitScale(float width, float height, float p_size, int p_scaletype,
                                         const std::vector<float>& p_scalelimit);

    void AddNextTeach(TeachQueue p_teachData);
    // How the tutorial queue reaches the dialogue overlay, which lives with the level screen:
    // whether one is open, and opening one at once. The overlay sets both when it is made, so they
    // are set before anything is queued.
    static inline std::function<bool()> isTeachOpen;
    static inline std::function<void(int p_teachSaveID, std::vector<TeachInfo> p_infos)> enableTeach;
    // What opens in place of the title (a level or a screen named on the command line), run once
    // the tables and the device-wide save are loaded and taken then. Unset: the title and the
    // announcement, once the server clock is known.
    static inline std::function<void()> openInstead;
    // The debug panel's log, set by the panel of the menus; it writes nothing while no panel exists.
    static inline std::function<void(const std::string& text)> debugLog;
    void AddAlertWindow(AlertWindowData p_alertData);

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;
    void Update() override;

private:
    Routine StartRoutine();
    Routine DelayNextTeach();
    Routine DelayNextAlertWindow();
    // False (and the fault shown) when the packaged content is damaged.
    bool CheckInstall();
    // No panel switch is running.
    static bool CurtainIdle();

    RoutineHandle _teachRoutine;
    RoutineHandle _alertRoutine;
};

}  // namespace DiruRori
