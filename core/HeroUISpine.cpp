/*
 * Picks a hero's skeleton data from a list read with the template, rebuilds the skeleton in the
 * first child and plays a pose on it. LoadProperties fills the list and Awake finds the graphic;
 * InitState needs both, and UIDefultState calls it with the saved hero. Without a graphic,
 * InitState and PlayAnimation do nothing.
 */
#include "core/HeroUISpine.h"

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

REGISTER_COMPONENT(HeroUISpine);

const char* HeroUISpine::PoseName(AniState state) {
    switch (state) {
        case AniState::Stand: return "daiji";
        case AniState::Success: return "shengli_1";
        case AniState::Fail: return "siwangdaodi";
    }
    // Reached for a value outside the three states; InitState then rebuilds the skeleton but
    // starts no animation.
    return nullptr;
}

void HeroUISpine::Awake() {
    Transform* child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    spineAni = child ? child->GetComponent<SkeletonGraphic>() : nullptr;
}

void HeroUISpine::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::vector<std::string> paths;
    if (!props::Read(props, "role_skeletonDataAssetList", paths)) return;
    // Cleared only after the property was read, so a template without it leaves the current list
    // alone.
    role_skeletonDataAssetList.clear();
    for (const std::string& p : paths)
        if (auto data = SkeletonData::Load(p)) role_skeletonDataAssetList.push_back(data);
}

void HeroUISpine::InitState(int _roleID, AniState _aniState, bool _isAniLoop) {
    if (!spineAni) return;
    const Cof_Hero* hero = Ostframework::ConfigLoadMgr::heroConfigMgr.GetData(_roleID);
    std::string wanted = hero ? hero->spineName + "_SkeletonData" : std::string();
    for (const auto& data : role_skeletonDataAssetList) {
        if (data && hero && data->name == wanted) {
            spineAni->skeleton.skeletonDataAsset = data;
            break;
        }
    }
    // The rebuild comes before the pose, so that the pose plays on the newly chosen data.
    spineAni->skeleton.Initialize(true);
    if (const char* pose = PoseName(_aniState)) PlayAnimation(pose, _isAniLoop);
}

void HeroUISpine::UIDefultState() {
    if (LocalSaveMgr::accountDat) InitState(LocalSaveMgr::accountDat->useHeroId, AniState::Stand, true);
}

void HeroUISpine::PlayAnimation(const std::string& name, bool loop) {
    if (spineAni) spineAni->skeleton.state().SetAnimation(0, name, loop);
}
