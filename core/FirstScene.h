#pragma once

class Scene;

class GameObject;

// The first scene, "UIScene": the application object with the version and the server clock's
// tick, the panel manager, and the global services (sound, the rewarded video, analytics, the
// social service and the device bridge). The timers and the pause-aware clock are made on first use.
class FirstScene {
public:
    static constexpr const char* kName = "UIScene";
    // Builds the scene's objects; loaded again (the way back from a level) it builds nothing, as
    // they all live on across scene loads.
    static void Build(Scene& scene);
    // The scene's objects live: the application object has started.
    static bool Built();
    // The services' object, kept across scene loads: AudioMgr, AdsMgr, IronSourceMgr,
    // TalkingDataMgr, FaceBookMgr and JavaTools. A level started directly makes it too. Adds only
    // the services not already present.
    static GameObject* CreateServices();
    // Registers the builder with the scene manager under kName.
    static void Register();
};
