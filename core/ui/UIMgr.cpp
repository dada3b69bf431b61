/*
 * Panels are opened, tracked and closed here by template path. Opening builds a panel under the UI
 * root, hands it to the switch curtain or closes the replaced panels at once, and then enters it
 * in two lists: uiPool with its UIBase component and uiObjs under its path. Closing takes it out
 * of both before the object is destroyed. The lists hold Refs that turn null when other code
 * destroys a panel, so lookups by path run Prune first. Awake has to bind the children before a
 * panel can be built.
 */
#include "core/ui/UIMgr.h"

#include <algorithm>

#include "core/Global.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "engine/log/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace DiruRori {

namespace {
const char* kStorePath = "UIPrefabs/UI_Store";

// Accepts a direct child only: a match that sits under another object counts as not found.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    Transform* t = parent->transform()->Find(name);
    return t && t->parent() == parent->transform() ? t->gameObject() : nullptr;
}
}  // namespace

const std::map<UIModule, std::string>& UIMgr::ModulePaths() {
    static const std::map<UIModule, std::string> paths = {
        {UIModule::UIMain, "UIPrefabs/UI_Main"},
        {UIModule::UIGame, "UIPrefabs/Panel_Game"},
        {UIModule::UIGameEnd, "UIPrefabs/Panel_GameEnd"},
        {UIModule::UIMap, "UIPrefabs/UI_Map"},
        {UIModule::GoodsAnimation, "UIPrefabs/Panel_GoodsAnimation"},
        {UIModule::UIGameTeach, "UIPrefabs/Panel_GameTeach"},
        {UIModule::UI_PVP1V1Main, "UIPrefabs/Panel_PVP1V1Main_xx"},
        {UIModule::UI_PVP1V1Shop, "UIPrefabs/Panel_PVP1V1Shop_xx"},
        {UIModule::UI_PVP1V1Bag, "UIPrefabs/Panel_PVP1V1Bag_xx"},
        {UIModule::UI_PVP1V1Start, "UIPrefabs/Panel_PVP1V1Start"},
        {UIModule::UI_PVP1V1End, "UIPrefabs/Panel_PVP1V1End"},
        {UIModule::UI_PVP1V1RankList, "UIPrefabs/Panel_PVP1V1RankList_xx"},
        {UIModule::UI_PVP1V1GameShop, "UIPrefabs/Panel_PVP1V1GameShop"},
        {UIModule::UI_PVPLoadingView, "UIPrefabs/Panel_PVPLoadingView"},
    };
    return paths;
}

// uiPath is a copy of the shared table, so changing an entry affects this manager and leaves
// ModulePaths as it was.
UIMgr::UIMgr() : uiPath(ModulePaths()) { CoreUiComponents::Registered(); }

void UIMgr::Awake() {
    // When the claim fails, nothing is bound and the object destroys itself; the null check on the
    // loading tag below covers that path.
    if (ClaimInstance()) {
        BindChildren();
        // The UI root and every open panel live on across scene loads (a level and back).
        DontDestroyOnLoad(gameObject());
    } else {
        Destroy(gameObject());
    }
    if (GameObject* tag = loadingUI.Get()) tag->SetActive(false);
}

// Binds the manager's parts by name; an object set up in code gets the missing ones made here.
void UIMgr::BindChildren() {
    GameObject* self = gameObject();
    if (!self->GetComponentInParent<Canvas>()) {
        self->AddComponent<RectTransform>();
        self->AddComponent<Canvas>();
    }
    // Null when the transform is not a RectTransform; ScreenToUIPos then answers {0, 0}.
    uiRectTransform = dynamic_cast<RectTransform*>(transform());
    if (Transform* parent = transform()->parent())
        if (Transform* cam = parent->Find("UICamera")) uiCamera = cam->gameObject()->GetComponent<Camera>();
    GameObject* root = ChildNamed(self, "UI");
    if (!root) {
        root = GameObject::CreateWith<RectTransform>("UI", self);
        root->GetComponent<RectTransform>()->StretchToParent();
    }
    uiParent = root;
    if (GameObject* curtain = ChildOrTemplate("UI_SwitchAnimation"))
        switchAni = curtain->GetComponent<UI_SwitchAnimation>();
    loadingUI = ChildOrTemplate("UI_Loading");
}

GameObject* UIMgr::ChildOrTemplate(const std::string& name) {
    if (GameObject* existing = ChildNamed(gameObject(), name)) return existing;
    GameObject* made = Instantiate(Resources::Load<Template>("UIPrefabs/" + name), gameObject());
    // The copy gets the bare name that ChildNamed looks for, so a later lookup finds it instead of
    // making another.
    if (made) made->name = name;
    return made;
}

void UIMgr::UICreate(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath) {
    Prune();
    // Read before the new panel is recorded. Read later, it would be true for the store's own
    // opening, and the store would be moved to z -600 like a panel opened over it.
    bool storeOpen = uiObjs.contains(kStorePath);
    GameObject* panel = Build(p_path);
    Global* global = Global::Instance();
    bool rocket = global && global->playRocketAnimation;
    // With the curtain, the panel stays inactive until the screen is covered, which may be after
    // other queued switches, and the curtain closes p_desUIPath. With p_uiAni false, p_desUIPath
    // is not read and nothing is closed.
    if (p_uiAni && !rocket && switchAni) {
        panel->SetActive(false);
        switchAni->Display(panel, p_desUIPath);
    } else if (p_uiAni) {
        // No curtain to hide the switch behind: the replaced panels go now, with the switch.
        for (const std::string& path : p_desUIPath) UIDestroy(path, false);
    }
    if (storeOpen) panel->transform()->SetLocalPosition({0, 0, -600});
    // Register calls the panel's first Refresh before the path is recorded, so that Refresh cannot
    // count on finding its own panel in uiObjs.
    Register(panel);
    uiObjs.Set(p_path, panel);
}

void UIMgr::UICreate(UIModule p_module, bool p_uiAni, const std::vector<std::string>& p_desUIPath) {
    Prune();
    // A module without an entry in uiPath makes at() throw std::out_of_range.
    const std::string& path = uiPath.at(p_module);
    // A panel that is already open is left as it is, and p_desUIPath is not processed either.
    if (uiObjs.contains(path)) return;
    UICreate(path, p_uiAni, p_desUIPath);
}

// The template's copy as the last child of the UI root. A missing template is a content fault: it
// is logged and an empty panel stands in, so that the game and the callers go on.
GameObject* UIMgr::Build(const std::string& p_path) {
    if (auto tmpl = Resources::Load<Template>(p_path)) return Instantiate(tmpl, uiParent.Get());
    Log::Error("UIMgr: no panel template at " + p_path);
    // "UIPrefabs/UI_Map" gives "UI_Map(Clone)". Without a slash, rfind returns npos, npos + 1
    // wraps to 0 and the whole path is used.
    std::string name = p_path.substr(p_path.rfind('/') + 1) + "(Clone)";
    GameObject* empty = GameObject::CreateWith<RectTransform>(name, uiParent.Get());
    empty->GetComponent<RectTransform>()->StretchToParent();
    return empty;
}

void UIMgr::Register(GameObject* panel) {
    for (Component* c : panel->components())
        if (auto* ui = dynamic_cast<UIBase*>(c)) {
            uiPool.emplace_back(c);
            ui->Refresh();
            return;
        }
}

void UIMgr::UIDestroy(const std::string& p_path, bool p_uiAni) {
    Prune();
    auto it = uiObjs.find(p_path);
    if (it == uiObjs.end()) return;
    // The curtain only takes the path here; once the screen is covered it calls back with p_uiAni
    // false, and that second call does the closing.
    if (p_uiAni && switchAni) {
        switchAni->Display(nullptr, {p_path});
        return;
    }
    GameObject* panel = it->second.Get();
    for (Component* c : panel->components())
        if (auto* ui = dynamic_cast<UIBase*>(c)) ui->OnClose();
    // Erased by path rather than through `it`, because an OnClose above may have opened or closed
    // panels and changed the map.
    uiObjs.erase(p_path);
    std::erase_if(uiPool, [panel](const Ref<Component>& c) { return c && c->gameObject() == panel; });
    Destroy(panel);
    Resources::UnloadUnusedAssets();
}

void UIMgr::UIDestroy(UIModule p_module) { UIDestroy(uiPath.at(p_module), false); }

void UIMgr::UIDestroy() {
    // The keys are copied because each close erases from uiObjs. A path already closed by an
    // earlier OnClose is simply not found when its turn comes.
    std::vector<std::string> keys;
    for (auto& [path, panel] : uiObjs) keys.push_back(path);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) UIDestroy(*it, false);
}

void UIMgr::UIRefresh() {
    Prune();
    // A snapshot: a Refresh that opens or closes panels changes the pool, not this walk; a panel
    // closed meanwhile is dead and skipped.
    std::vector<Ref<Component>> pool = uiPool;
    for (const Ref<Component>& entry : pool)
        if (Component* c = entry.Get()) dynamic_cast<UIBase*>(c)->Refresh();
}

bool UIMgr::IsActive(const std::string& p_prefabPath) {
    Prune();
    return uiObjs.contains(p_prefabPath);
}

void UIMgr::Prune() {
    // Dead paths are collected first, since erasing inside the loop would disturb the iteration.
    std::vector<std::string> dead;
    for (auto& [path, panel] : uiObjs)
        if (!panel) dead.push_back(path);
    for (const std::string& path : dead) uiObjs.erase(path);
    std::erase_if(uiPool, [](const Ref<Component>& c) { return !c; });
}

std::shared_ptr<Sprite> UIMgr::GetSprite(const std::string& p_spriteName) const {
    return Global::GetSprite(p_spriteName);
}

Vector2 UIMgr::WorldToUIPos(const Vector3& p_worldPos) const {
    Camera* board = Camera::main();
    if (!board) return {0, 0};
    // Two cameras take part: the main one projects the world point to the screen, and the UI
    // camera maps that screen point into the UI rectangle.
    return ScreenToUIPos(RectTransformUtility::WorldToScreenPoint(board, p_worldPos));
}

Vector2 UIMgr::ScreenToUIPos(Vector2 p_screenPos) const {
    Vector2 local{0, 0};
    if (!uiRectTransform ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(uiRectTransform.Get(), p_screenPos, uiCamera.Get(),
                                                                  local))
        return {0, 0};
    return local;
}

void UIMgr::ShowLoadTag() {
    // Waits are counted, so overlapping ones share the tag: after two shows, the first hide leaves
    // the count at 1 and the tag visible, and the second hides it.
    ++showLoading;
    if (GameObject* tag = loadingUI.Get()) tag->SetActive(true);
}

// The count stops at zero: an unpaired hide cannot leave the next wait without its tag.
void UIMgr::HideLoadTag() {
    showLoading = std::max(0, showLoading - 1);
    if (showLoading == 0)
        if (GameObject* tag = loadingUI.Get()) tag->SetActive(false);
}

}  // namespace DiruRori
