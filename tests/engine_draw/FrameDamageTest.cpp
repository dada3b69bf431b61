/*
 * Checks that comparing the draw lists of two successive frames gives the area that has to be
 * repainted, and that repainting just this area is enough. A scene description is built into a
 * draw list, the damage tracker compares it with the list of the call before, and a painter draws
 * the result on a software surface. The tracker keeps state: each call makes its list the
 * reference for the next one, so it must be called once for every frame painted. The texture has
 * to outlive the lists built with it, which refer to it by pointer.
 */
#include "engine/render2d/FrameDamage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/backend/SdlPainter.h"
#include "engine/render2d/DrawList.h"
#include "engine/render2d/Texture.h"

namespace {
constexpr int kW = 120, kH = 80;
const Color kSky{0.2f, 0.3f, 0.5f, 1};

// A frame of the tests: a gradient backdrop, two pictures and a clipped label.
struct Scene {
    Color background = kSky;
    Rect picture{10, 10, 20, 20};
    Rect other{80, 50, 16, 16};
    Color tint = Color::white();
    // Cuts the label to its visible part: the label spans y 55 to 85 and the clip y 60 to 80,
    // which leaves x 5 to 45 and y 60 to 80.
    Rect clip{0, 60, 60, 20};
    Rect label{5, 55, 40, 30};  // drawn through `clip`
    bool extra = false;         // one more picture on top
};

// The y axis points down here, so r.y is the top edge. The corners run bottom-left, top-left,
// top-right, bottom-right, and the two colours blend between the edges.
void Quad(DrawList& list, const Texture* tex, const Rect& r, Color top, Color bottom, const Rect* clip = nullptr) {
    const DrawVertex q[4] = {DrawList::Vertex(r.x, r.yMax(), bottom, 0, 1), DrawList::Vertex(r.x, r.y, top, 0, 0),
                             DrawList::Vertex(r.xMax(), r.y, top, 1, 0),
                             DrawList::Vertex(r.xMax(), r.yMax(), bottom, 1, 1)};
    list.AddQuad(tex, false, clip, q);
}

// Two values alternate along both axes. Stretched to 20 x 20 pixels, a texel spans 5, so a picture
// that moves shows different pixels where it overlaps its old place.
std::shared_ptr<Texture> Checker() {
    auto t = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, (x + y) % 2 ? 0xD02020FFu : 0x20D020C0u);
    return t;
}

// The order of the quads is the drawing order and stays the same for every scene, so two lists
// differ only by what the scene changed. The backdrop fills the frame and hides the clear colour.
DrawList Build(const Scene& s, const Texture* tex) {
    DrawList list;
    list.Clear(s.background);
    Quad(list, Texture::White().get(), {0, 0, kW, kH}, {0.9f, 0.9f, 1, 1}, {0.1f, 0.2f, 0.6f, 1});
    Quad(list, tex, s.picture, s.tint, s.tint);
    Quad(list, tex, s.other, Color::white(), Color::white());
    Quad(list, nullptr, s.label, {1, 1, 0, 0.5f}, {1, 1, 0, 0.5f}, &s.clip);
    if (s.extra) Quad(list, tex, {40, 20, 10, 10}, Color::white(), Color::white());
    return list;
}

// Shared edges count as covered, so a rectangle covers itself.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

TEST(FrameDamageTest, ReportsWhatChangedBetweenTwoFrames) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Texture&)> change;
        FrameDamage::Kind kind;
        Rect mustCover;   // within the damage
        Rect mustMiss;    // outside it (empty: not checked)
    };
    // The area to cover joins the old place and the new one: a picture moving from x 10..30 to
    // 15..35 damages x 10..35, hence a width of 25. Changed texture pixels damage both pictures
    // that use the texture, from (10, 10) to (96, 66), which is 86 x 56. A label's damage is cut
    // to its clip. A new background damages everything, although the backdrop covers it.
    const Case cases[] = {
        {"nothing", [](Scene&, Texture&) {}, FrameDamage::Kind::None, {}, {}},
        {"a picture moved", [](Scene& s, Texture&) { s.picture.x += 5; }, FrameDamage::Kind::Area, {10, 10, 25, 20},
         {80, 50, 16, 16}},
        {"a picture tinted", [](Scene& s, Texture&) { s.tint = Color{1, 0.5f, 0.5f, 1}; }, FrameDamage::Kind::Area,
         {10, 10, 20, 20}, {80, 50, 16, 16}},
        {"the picture's pixels", [](Scene&, Texture& t) { t.SetPixel(0, 0, 0xFFFFFFFFu); (void)t.EditPixels(); },
         FrameDamage::Kind::Area, {10, 10, 86, 56}, {}},
        {"one picture more", [](Scene& s, Texture&) { s.extra = true; }, FrameDamage::Kind::Area, {40, 20, 10, 10},
         {80, 50, 16, 16}},
        {"a clipped label", [](Scene& s, Texture&) { s.label.x += 3; }, FrameDamage::Kind::Area, {5, 60, 43, 20},
         {0, 0, kW, 50}},
        {"a picture moved off the frame", [](Scene& s, Texture&) { s.other = {200, 200, 16, 16}; }, FrameDamage::Kind::Area,
         {80, 50, 16, 16}, {0, 0, 60, 40}},
        {"a clipped label hidden", [](Scene& s, Texture&) { s.clip = {0, 60, 0, 0}; s.label = {-90, -90, 10, 10}; },
         FrameDamage::Kind::Area, {5, 60, 40, 20}, {}},
        {"the background", [](Scene& s, Texture&) { s.background = Color::black(); }, FrameDamage::Kind::All,
         {0, 0, kW, kH}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = Checker();
        Scene scene;
        FrameDamage damage;
        EXPECT_EQ(damage.Next(Build(scene, tex.get()), kW, kH).kind, FrameDamage::Kind::All);  // first frame
        c.change(scene, *tex);
        const FrameDamage::Result r = damage.Next(Build(scene, tex.get()), kW, kH);
        ASSERT_EQ(r.kind, c.kind);
        // Nothing has changed, so there is no area to compare.
        if (c.kind == FrameDamage::Kind::None) continue;
        EXPECT_TRUE(Covers(r.area, c.mustCover)) << r.area.x << "," << r.area.y << " " << r.area.width << "x" << r.area.height;
        // The area stays within the frame even when a picture moves to (200, 200), so it can be
        // painted as it is.
        EXPECT_TRUE(Covers({0, 0, kW, kH}, r.area));
        if (c.mustMiss.width > 0) {
            EXPECT_FALSE(r.area.Overlaps(c.mustMiss));
        }
        // The frame after, with no change, is at rest again.
        EXPECT_EQ(damage.Next(Build(scene, tex.get()), kW, kH).kind, FrameDamage::Kind::None);
    }
}

TEST(FrameDamageTest, AnInvalidatedOrResizedFrameIsDamagedWhole) {
    auto tex = Checker();
    FrameDamage damage;
    damage.Next(Build({}, tex.get()), kW, kH);
    // The scene that follows is the same as before and would otherwise be reported as unchanged.
    damage.Invalidate();
    EXPECT_EQ(damage.Next(Build({}, tex.get()), kW, kH).kind, FrameDamage::Kind::All);
    EXPECT_EQ(damage.Next(Build({}, tex.get()), kW + 1, kH).kind, FrameDamage::Kind::All);
}

// A software renderer on its own surface, as the window's software renderer keeps its pixels.
class Surface {
public:
    // Each object draws through the one before it: the painter through the renderer, the renderer
    // into the surface.
    Surface() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = std::make_unique<SdlPainter>(renderer_);
    }
    ~Surface() {
        // The painter goes first by hand: as a member it would otherwise be destroyed only after
        // this body, when its renderer is already gone.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Without an area the whole list is painted. SDL may hold back draw calls, and presenting
    // carries them out, so that Pixel reads the finished frame.
    void Paint(const DrawList& list, const Rect* area = nullptr) {
        painter_->Paint(list, area);
        SDL_RenderPresent(renderer_);
    }
    uint32_t Pixel(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so rows are stepped
        // by pitch / 4 pixels rather than by kW.
        return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

TEST(FrameDamageTest, PaintingOnlyTheDamageGivesTheFrameAWholePaintGives) {
    // The changes add up on one scene. The kept surface is painted whole only once, so a pixel
    // missed in one round would still be wrong in the next.
    const std::function<void(Scene&)> changes[] = {
        [](Scene& s) { s.picture.x += 7, s.picture.y += 3; },
        [](Scene& s) { s.tint = Color{0.5f, 1, 1, 0.5f}; },
        [](Scene& s) { s.extra = true; },
        [](Scene& s) { s.label.x += 11; },
        [](Scene& s) { s.other = {-30, -30, 16, 16}; },
    };
    auto tex = Checker();
    Scene scene;
    Surface kept;
    FrameDamage damage;
    // The surface and the tracker must start from the same frame, since later damage is relative
    // to it.
    kept.Paint(Build(scene, tex.get()));
    damage.Next(Build(scene, tex.get()), kW, kH);
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i](scene);
        const DrawList list = Build(scene, tex.get());
        const FrameDamage::Result r = damage.Next(list, kW, kH);
        ASSERT_EQ(r.kind, FrameDamage::Kind::Area);
        kept.Paint(list, &r.area);
        // A new surface each round has no earlier pixels, which makes it the reference. The
        // translucent tint and label also show whether the area is redrawn from the background up:
        // blending over old pixels would differ.
        Surface whole;
        whole.Paint(list);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += kept.Pixel(x, y) != whole.Pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}
}  // namespace
