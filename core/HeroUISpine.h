#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class SkeletonData;
class SkeletonGraphic;

// The hero's skeleton on menu and result screens: the hero in use, standing, winning or losing.
class HeroUISpine : public Component {
public:
    enum class AniState { Stand = 0, Success = 1, Fail = 2 };
    // The skeleton animation of each state: standing, the win and the defeat.
    static const char* PoseName(AniState state);

    std::vector<std::shared_ptr<SkeletonData>> role_skeletonDataAssetList;  // one per hero, from the template
    Ref<SkeletonGraphic> spineAni;

    // The hero's data (its `spineName` + "_SkeletonData"), rebuilt, then the pose on track 0. A
    // hero whose data is not in the list keeps the data the skeleton has.
    void InitState(int _roleID, AniState _aniState, bool _isAniLoop);
    // The hero in use, standing, looping.
    void UIDefultState();
    void PlayAnimation(const std::string& name, bool loop);

    // "role_skeletonDataAssetList": skeleton data paths ("Spine/hero_1_SkeletonData").
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
};
