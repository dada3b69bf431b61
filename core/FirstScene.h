#pragma once

class Scene;

// The first scene, "UIScene": the application object with the version and the server clock's
// tick, and the panel manager. The timers and the pause-aware clock are made on first use.
class FirstScene {
public:
    static constexpr const char* kName = "UIScene";
    static void Build(Scene& scene);
    // Registers the builder with the scene manager under kName.
    static void Register();
};
