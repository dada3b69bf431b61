/*
 * Builds a demonstration UI under a given root: a bar of counters at the top, then a panel filled
 * by one helper per section. BuildSamplePanel creates the panel and the status label before the
 * sections, because BuildButtons writes its tap count into that label. Sections laid out as a row
 * get a layout group from Row, so their children are created at position zero and the group
 * arranges them. The scrolling list works the other way round: it asks SampleRows for a cell when
 * it needs one, and SampleRows fills a copy of the JSON template.
 */
#include "app/SamplePanel.h"

#include "engine/object/SceneManager.h"

#include <memory>

#include "app/SampleWidgets.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Texture.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace sample;

namespace {
// SampleRows finds Label, Icon and Badge/Text by these names, so renaming a child here means
// changing GetCellView too. The icon spans 30 to 110 from the left; the label's offsets start it
// at 120, just clear of the icon. Icon and texts turn raycastTarget off so that presses reach the
// row or the badge button beneath them.
const char* kCell = R"({
  "name": "SampleCell",
  "transform": {"type": "RectTransform", "sizeDelta": [0, 110]},
  "components": [{"type": "Image", "sprite": "cell_bg", "imageType": "Sliced"}],
  "children": [
    {"name": "Icon", "transform": {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                   "anchoredPosition": [70, 0], "sizeDelta": [80, 80]},
     "components": [{"type": "Image", "sprite": "icon_star", "raycastTarget": false}]},
    {"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                    "anchoredPosition": [-10, 0], "sizeDelta": [-260, 0]},
     "components": [{"type": "Text", "fontSize": 38, "alignment": "MiddleLeft", "color": "#2B2D42",
                     "raycastTarget": false}]},
    {"name": "Badge", "transform": {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                    "anchoredPosition": [-90, 0], "sizeDelta": [140, 70]},
     "components": [{"type": "Image", "sprite": "button_orange", "imageType": "Sliced"}, {"type": "Button"}],
     "children": [{"name": "Text", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "sizeDelta": [0, 0], "anchoredPosition": [0, 3]},
                   "components": [{"type": "Text", "fontSize": 32, "alignment": "MiddleCenter",
                                   "color": "#FFFFFF", "raycastTarget": false}]}]}
  ]
})";

// Shared by the list rows and the locked grid. GetCellView takes the index modulo 6, so that
// number must follow the length of this array.
const char* kIcons[] = {"icon_star", "icon_heart", "icon_coin", "icon_gem", "icon_shield", "icon_sword"};

// Fills the sample list: 1,000 rows made from the cell template, recycled as they scroll.
class SampleRows : public Component, public IScrollListDataSource {
public:
    // Must be set before the list gets this object as its data source, since GetCellView hands it
    // to the list for each row.
    std::shared_ptr<Template> cell;
    int GetNumberOfCells(ScrollList*) override { return 1000; }
    // Has to equal the height in the template's sizeDelta, or rows would overlap or leave gaps.
    float GetCellViewSize(ScrollList*, int) override { return 110; }
    // A recycled cell still shows the row it held before, so label, icon and badge are all set on
    // each call. The children are used without a null check, which makes their presence in the
    // template a precondition. Indexes count from 0 and labels from 1: index 0 reads "Row 1".
    GameObject* GetCellView(ScrollList* list, int dataIndex, int) override {
        GameObject* go = list->GetCellView(cell);
        if (!go) return nullptr;
        std::string n = std::to_string(dataIndex + 1);
        go->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetText(
            "Row " + n + " · <color=#1A9488>第" + n + "行</color>");
        go->transform()->Find("Icon")->gameObject()->GetComponent<Image>()->SetSprite(kIcons[dataIndex % 6]);
        // Gives a varied but repeatable number from 1 to 99. Index 3 gives 111 % 99 + 1 = 13,
        // shown as "x13".
        go->transform()->Find("Badge/Text")->gameObject()->GetComponent<Text>()->SetText("x" + std::to_string((dataIndex * 37) % 99 + 1));
        return go;
    }

protected:
    // Detaches this source from the list, which would otherwise keep asking a destroyed component
    // for cells. The list may already be gone, hence the check.
    void OnDestroy() override {
        if (auto* list = GetComponent<ScrollList>()) list->SetDataSource(nullptr);
    }
};

std::shared_ptr<Texture> StripesTexture() {
    auto tex = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixels with the same x + y share a colour, which makes diagonal bands 8 pixels wide
            // along each axis. At (5, 6) the sum 11 gives 11 / 8 = 1, an odd band. The pattern
            // repeats every 16 pixels, a divisor of 64, so opposite edges match.
            bool band = ((x + y) / 8) % 2 == 0;
            tex->SetPixel(x, y, band ? 0x9B5DE5FFu : 0x3A86FFFFu);
        }
    return tex;
}

// Makes a row centred across the parent, with y measured upwards from the parent's centre. It
// returns the layout group, and callers add children to that group's object, from left to right in
// order of creation.
HorizontalLayoutGroup* Row(GameObject* parent, const std::string& name, float y, Vector2 size, float spacing) {
    RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0, y}, size);
    auto* row = rt->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = TextAnchor::MiddleCenter;
    return row;
}

void BuildTopBar(GameObject* root) {
    // Hangs from the top edge: its centre is 70 below it and its height 110, so it covers 15 to
    // 125 below the top of the root.
    RectTransform* bar = MakeRect("TopBar", root, {0.5f, 1}, {0, -70}, {1040, 110});
    AddImage(bar, "panel_dark", Color::white(), true);
    auto* row = Row(bar->gameObject(), "Counters", 0, {1000, 100}, 16);
    const std::pair<const char*, const char*> items[] = {{"icon_coin", "1,250"}, {"icon_gem", "85"}, {"icon_heart", "5/5"},
                                                         {"icon_ticket", "3"}};
    // Each counter adds two siblings, icon then value, and not a nested pair. Four times 72 + 150,
    // plus seven gaps of 16, comes to exactly the row's width of 1000, so another counter needs a
    // wider row or smaller parts.
    for (auto& [icon, value] : items) {
        AddImage(MakeRect("Icon", row->gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72}), icon);
        Text* t = AddText(MakeRect("Value", row->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 72}), value, 40, Color::white());
        t->SetAlignment(TextAnchor::MiddleLeft);
    }
}

void BuildButtons(GameObject* panel, Text* status) {
    auto* row = Row(panel, "Buttons", 430, {960, 120}, 24);
    // The listener outlives this function, so it shares ownership of the counter. The label is
    // held through a Ref and tested on each tap, because the text can be destroyed before the
    // button.
    auto count = std::make_shared<int>(0);
    Ref<Text> label = status;
    Button* start = MakeButton(row->gameObject(), "button", "Start <color=#FFD166>开始</color>", {300, 110});
    start->onClick.AddListener([count, label] {
        if (label) label->SetText("Taps 点击: <color=#EF476F>" + std::to_string(++*count) + "</color>");
    });
    Button* motion = MakeButton(row->gameObject(), "button_orange", "Motion 动画", {300, 110});
    // The name must match the one registered in RegisterSampleScene.
    motion->onClick.AddListener([] { SceneManager::LoadScene("SampleMotion"); });
    MakeButton(row->gameObject(), "button_red", "<color=#FFF4E0>Quit</color> 退出", {300, 110});
}

void BuildToggles(GameObject* panel) {
    auto* row = Row(panel, "Toggles", 310, {960, 90}, 10);
    // The group sits on the row itself and is passed to each toggle, which ties the three
    // together; only the first starts on.
    auto* group = row->gameObject()->AddComponent<ToggleGroup>();
    MakeToggle(row->gameObject(), "Easy 简单", group, true);
    MakeToggle(row->gameObject(), "Normal 普通", group, false);
    MakeToggle(row->gameObject(), "Hard 困难", group, false);
}

void BuildInput(GameObject* panel) {
    auto* row = Row(panel, "Name", 200, {960, 100}, 20);
    InputField* field = MakeInput(row->gameObject(), "Your name 名字…", {640, 96});
    Button* ok = MakeButton(row->gameObject(), "button", "OK", {200, 96});
    Ref<InputField> f = field;
    // The text is read when OK is pressed, so the log shows what the field holds at that moment.
    ok->onClick.AddListener([f] {
        if (f) Log::Info("sample: name \"" + f->text() + "\"");
    });
}

void BuildImages(GameObject* panel) {
    auto* row = Row(panel, "Images", 60, {960, 140}, 28);
    GameObject* r = row->gameObject();
    Image* radial = AddImage(MakeRect("Radial", r, {0.5f, 0.5f}, {0, 0}, {120, 120}), "icon_star");
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2);
    // With a full-circle fill, 0.7 shows 252 of the 360 degrees.
    radial->SetFillAmount(0.7f);
    RectTransform* barRt = MakeRect("Bar", r, {0.5f, 0.5f}, {0, 0}, {280, 44});
    AddImage(barRt, "bar_bg", Color::white(), true);
    // A progress bar: the sliced fill spans 65% of the track, so its rounded ends keep their shape.
    RectTransform* fill = Stretch("Fill", barRt->gameObject(), {0, 0}, {0.65f, 1}, 4);
    // The anchors give 65% of 280, which is 182; the inset of 4 on each side leaves a fill 174
    // wide and 36 high, so the track shows around it.
    AddImage(fill, "bar_fill", Color::white(), true);
    auto* raw = MakeRect("Raw", r, {0.5f, 0.5f}, {0, 0}, {110, 110})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(StripesTexture());
    Text* grad = AddText(MakeRect("Gradient", r, {0.5f, 0.5f}, {0, 0}, {330, 110}), "Gradient 渐变", 48, Color::white());
    // Lets a long line run past the 330 wide rectangle instead of wrapping to a second line.
    grad->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* g = grad->gameObject()->AddComponent<Gradient>();
    g->topColor = Color::FromBytes(0xFF, 0xD1, 0x66);
    g->bottomColor = Color::FromBytes(0xEF, 0x47, 0x6F);
    auto* outline = grad->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::FromBytes(0x2B, 0x2D, 0x42);
    outline->effectDistance = {2, 2};
}

void BuildLockedGroup(GameObject* panel) {
    RectTransform* box = MakeRect("Locked", panel, {0.5f, 0.5f}, {0, -60}, {960, 110});
    // The canvas group acts on everything below the box, so the icons and the button are dimmed
    // and disabled together without touching them one by one.
    auto* group = box->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    group->interactable = false;
    // Six cells of 88 and five gaps of 8 take 568, so the icons just fit the 570 in one line. A
    // seventh icon would not fit beside them.
    auto* grid = MakeRect("Grid", box->gameObject(), {0, 0.5f}, {290, 0}, {570, 100})->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {88, 88};
    grid->spacing = {8, 8};
    grid->childAlignment = TextAnchor::MiddleLeft;
    for (const char* icon : kIcons) AddImage(MakeRect(icon, grid->gameObject(), {0.5f, 0.5f}, {0, 0}, {88, 88}), icon);
    Button* b = MakeButton(box->gameObject(), "button_grey", "Locked 锁定", {320, 100});
    // The box has no layout group, so the centred button is moved by hand. It then covers 620 to
    // 940 of the box's 960, clear of the grid that ends at 575.
    static_cast<RectTransform*>(b->transform())->SetAnchoredPosition({300, 0});
    AddImage(MakeRect("Lock", b->gameObject(), {0, 0.5f}, {0, 0}, {64, 64}), "icon_lock");
}

// The order matters: the scroll rect gets its content, then the list its spacing and the rows
// their template, and the data source is connected last, when everything a cell needs is in place.
void BuildList(GameObject* panel) {
    RectTransform* view = MakeRect("Scroll View", panel, {0.5f, 0.5f}, {0, -340}, {960, 410});
    AddImage(view, "panel", Color::FromBytes(0xEB, 0xCF, 0x9F), true);
    // Clips the rows that reach past the edges of the view.
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Both anchors lie on the view's top edge, so the content is as wide as the view and starts
    // with no height.
    RectTransform* content = Stretch("Content", view->gameObject(), {0, 1}, {1, 1}, 0);
    scroll->SetContent(content);
    auto* list = view->gameObject()->AddComponent<ScrollList>();
    list->spacing = 8;
    list->paddingStart = 12;
    list->paddingEnd = 12;
    auto* rows = view->gameObject()->AddComponent<SampleRows>();
    std::string error;
    rows->cell = Template::Parse(kCell, "SampleCell", error);
    // A template that does not parse costs only the rows: the error is logged, the list stays
    // without a source and the rest of the panel stands.
    if (!rows->cell) {
        Log::Error("sample cell: " + error);
        return;
    }
    list->SetDataSource(rows);
}
}  // namespace

const char* SampleCellTemplate() { return kCell; }

void BuildSamplePanel(GameObject* root) {
    BuildTopBar(root);
    // Anchored to the bottom edge: with its centre 660 up and a height of 1260, the panel covers
    // 30 to 1290 above the bottom of the root.
    RectTransform* panel = MakeRect("Panel", root, {0.5f, 0}, {0, 660}, {1040, 1260});
    AddImage(panel, "panel", Color::white(), true);
    GameObject* p = panel->gameObject();
    Text* title = AddText(MakeRect("Title", p, {0.5f, 0.5f}, {0, 555}, {960, 90}),
                          "<color=#EF476F>Hero</color><color=#1A9488>link</color> · 示例面板", 60);
    auto* sh = title->gameObject()->AddComponent<Shadow>();
    sh->effectColor = {0, 0, 0, 0.2f};
    sh->effectDistance = {3, -4};
    // Covers 16 to 80 above the panel's bottom. The list ends at 85, so making either one taller
    // makes them overlap.
    RectTransform* statusRt = MakeRect("Status", p, {0.5f, 0}, {0, 48}, {420, 64});
    AddImage(statusRt, "panel_dark", Color::white(), true);
    Text* status = AddText(Stretch("Text", statusRt->gameObject(), {0, 0}, {1, 1}, 8), "Taps 点击: 0", 36, Color::white());
    BuildButtons(p, status);
    BuildToggles(p);
    BuildInput(p);
    BuildImages(p);
    BuildLockedGroup(p);
    BuildList(p);
}
