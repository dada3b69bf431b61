/*
 * Registers two scenes by name and builds their contents in code: a board of bobbing sprites under
 * the sample panel, and a motion page with a button back. The buttons switch scenes by these
 * names, so RegisterSampleScene has to run before either is loaded. Both scenes use two cameras,
 * one for the world and one from BuildUiRoot that draws only the UI layer over it.
 */
#include "app/SampleScene.h"

#include <array>

#include "app/SampleMotion.h"
#include "app/SamplePanel.h"
#include "app/SampleWidgets.h"
#include "engine/ui/Button.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 4;

// Bobs gently, so a running window shows that frames go by.
class SampleBob : public Component {
protected:
    // Kept once the builder has placed the sprite. Update always offsets from this position, so
    // the movement cannot drift.
    void Start() override { base_ = transform()->localPosition(); }
    void Update() override {
        // At 3 radians a second a full bob takes about 2.1 seconds.
        float t = static_cast<float>(Time::time) * 3.0f + phase;
        transform()->SetLocalPosition(base_ + Vector3{0, 0.06f * Mathf::Sin(t), 0});
    }

public:
    float phase = 0;

private:
    Vector3 base_;
};

SpriteRenderer* Sprite(const std::string& name, const std::string& sprite, Vector3 pos, int order, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// A small board: tiles in a checker, the hero and enemies that overlap the row above; lower rows
// draw in front (sorting order high * 7 - wide + 3).
void BuildBoard() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({3, -1.36f, -10});
    auto* c = cam->AddComponent<Camera>();
    // This is half the view's height, so the camera sees y from -10.96 to 8.24. Tile centres lie
    // between 2.6 and 5.6, which leaves the lower part for the panel.
    c->orthographicSize = 9.6f;
    c->backgroundColor = Color::FromBytes(0x1D, 0x2D, 0x50);
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition({0, 1.6f, 0});
    // Row 0 is the top one, since y is kRows - high. Tiles use order -100, below the lowest piece
    // order of -3.
    for (int high = 0; high < kRows; ++high)
        for (int wide = 0; wide < kColumns; ++wide)
            Sprite("Tile", (high + wide) % 2 ? "tile_dark" : "tile_light", {float(wide), float(kRows - high), 0}, -100,
                   board);
    static const std::array<const char*, 5> enemies = {"enemy_red", "enemy_green", "enemy_purple", "enemy_yellow",
                                                        "enemy_blue"};
    for (int high = 0; high < kRows; ++high)
        for (int wide = 0; wide < kColumns; ++wide) {
            bool hero = high == kRows - 1 && wide == 3;
            // Leaves gaps in the board: in row 0, columns 1 and 5 stay empty. The hero's cell is
            // exempt.
            if (!hero && (high * 3 + wide) % 4 == 1) continue;
            // Within a row the left piece draws in front. Row 0 uses orders -3 to 3 and row 1
            // starts at 4, so no two pieces share an order.
            auto* sr = Sprite(hero ? "Hero" : "Enemy", hero ? "hero" : enemies[(high + wide * 2) % enemies.size()],
                              {float(wide), float(kRows - high) + 0.2f, 0}, high * 7 - wide + 3, board);
            sr->transform()->SetLocalScale({1.25f, 1.25f, 1});
            // Each cell gets its own phase, one radian from its neighbour's, so the pieces do not
            // move in step.
            sr->gameObject()->AddComponent<SampleBob>()->phase = float(high * 7 + wide);
        }
}
}  // namespace

GameObject* BuildUiRoot() {
    GameObject* uiCam = GameObject::Create("UICamera");
    auto* cam = uiCam->AddComponent<Camera>();
    cam->depth = 1;
    // Clears depth only, which keeps the picture the world camera has already drawn.
    cam->clearFlags = Camera::ClearFlags::Depth;
    // Layer 5 is the one set on the root below and on each object from MakeRect; UI on another
    // layer would not be drawn.
    cam->cullingMask = 1u << 5;
    GameObject* ui = GameObject::CreateWith<RectTransform>("UI");
    ui->layer = 5;
    // The main camera has no mask set here, so the UI is moved far to the side, out of its view.
    ui->transform()->SetPosition({1000, 0, 0});
    auto* canvas = ui->AddComponent<Canvas>();
    canvas->SetWorldCamera(cam);
    return ui;
}

void BuildSampleScene() {
    BuildBoard();
    BuildSamplePanel(BuildUiRoot());
}

// The motion page: sprites, a skeleton, a tween sequence and sound, with a way back.
void BuildMotionScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 6.0f;
    c->backgroundColor = Color::FromBytes(0x1D, 0x2D, 0x50);
    BuildMotionSample(GameObject::Create("World"));
    GameObject* ui = BuildUiRoot();
    GameObject* bar = sample::MakeRect("Bar", ui, {0.5f, 0.0f}, {0, 140}, {400, 120})->gameObject();
    Button* back = sample::MakeButton(bar, "button", "Back 返回", {360, 110});
    back->onClick.AddListener([] { SceneManager::LoadScene("Sample"); });
}

void RegisterSampleScene() {
    SceneManager::RegisterScene("Sample", [](Scene&) { BuildSampleScene(); });
    SceneManager::RegisterScene("SampleMotion", [](Scene&) { BuildMotionScene(); });
}
