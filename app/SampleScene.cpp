#include "app/SampleScene.h"

#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"

namespace {
// Turns slowly and reports once a second, so a headless run shows that frames go by.
class SampleSpinner : public Component {
protected:
    void Start() override { INVOKE_REPEATING(Report, 1.0f, 1.0f); }
    void Update() override { transform()->Rotate({0, 0, 90.0f * Time::deltaTime}); }

private:
    void Report() { Log::Info(Str("sample scene: frame ", Time::frameCount, ", ", Time::time, " s")); }
};
}  // namespace

void RegisterSampleScene() {
    SceneManager::RegisterScene("Sample", [](Scene&) {
        GameObject* root = GameObject::Create("SampleRoot");
        root->AddComponent<SampleSpinner>();
    });
}
