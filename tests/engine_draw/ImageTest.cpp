/*
 * Checks the geometry an image generates, by measuring its mesh instead of looking at pixels.
 * Images are set up through their setters, a frame builds the mesh, and the tests compare its
 * area, bounds or vertices with values worked out from the box. Every change to an image therefore
 * needs another frame before the mesh is measured. Positions are relative to the image's centre,
 * since its pivot is in the middle.
 */
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render2d/Atlas.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
class ImageTest : public DrawFixture {
protected:
    // Makes a new image on every call and runs the frame that builds its mesh; a caller that
    // changes the image further must run another.
    Image* Filled(Image::FillMethod method, int origin, float amount, Vector2 size = {100, 100}) {
        Image* img = Solid("Img", nullptr, {0, 0}, size);
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(method);
        img->SetFillOrigin(origin);
        img->SetFillAmount(amount);
        Frame();
        return img;
    }
    // Adds up half the cross product of two edges for each triangle. The absolute value makes the
    // winding irrelevant, but overlapping triangles would count twice.
    static float Area(const Image* img) {
        const auto& v = img->mesh().vertices();
        const auto& idx = img->mesh().indices();
        float area = 0;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    static Rect Bounds(const Image* img) {
        // The limits start inside out so that the first vertex replaces them. A mesh without
        // vertices would give a width of -2e9, so this is meant for images that draw something.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (auto& v : img->mesh().vertices()) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

TEST_F(ImageTest, LinearFillsCoverTheirShareFromTheOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // The box spans x -100 to 100. A quarter of its width is 50, which starts at -100 from origin
    // 0 and at 50 from origin 1.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}},
        {Image::FillMethod::Vertical, 1, 0.5f, {-100, 0, 200, 50}},
    };
    for (const Case& c : cases) {
        Image* img = Filled(c.method, c.origin, c.amount, {200, 100});
        Rect b = Bounds(img);
        SCOPED_TRACE(::testing::Message() << int(c.method) << "/" << c.origin);
        EXPECT_FLOAT_EQ(b.x, c.expected.x);
        EXPECT_FLOAT_EQ(b.y, c.expected.y);
        EXPECT_FLOAT_EQ(b.width, c.expected.width);
        EXPECT_FLOAT_EQ(b.height, c.expected.height);
        img->gameObject()->SetActive(false);
    }
}

TEST_F(ImageTest, RadialFillsSweepTheirAngleClockwise) {
    // In a square, area follows the angle exactly at multiples of an eighth: 0.125 is a triangle
    // of 50 * 50 / 2 = 1250. Between them it does not: a sixteenth would cover about 518, not 625.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f}) {
        Image* img = Filled(Image::FillMethod::Radial360, 2, amount);
        EXPECT_NEAR(Area(img), amount * 10000, 1.0f) << amount;
        img->gameObject()->SetActive(false);
    }
    // From the top, clockwise, a quarter is the top-right quadrant.
    Rect q = Bounds(Filled(Image::FillMethod::Radial360, 2, 0.25f));
    EXPECT_NEAR(q.x, 0, 1e-3f);
    EXPECT_NEAR(q.y, 0, 1e-3f);
    Image* ccw = Filled(Image::FillMethod::Radial360, 2, 0.25f);
    ccw->SetFillClockwise(false);
    // Filled has already built the clockwise mesh; this frame rebuilds it for the new direction.
    Frame();
    EXPECT_NEAR(Bounds(ccw).x, -50, 1e-3f) << "anticlockwise: the top-left quadrant";
    // Half of 90 degrees cuts the box along its diagonal, and half of 180 degrees leaves a 50 x
    // 100 half; both are 5000.
    EXPECT_NEAR(Area(Filled(Image::FillMethod::Radial90, 0, 0.5f)), 5000, 1.0f) << "half of a corner sweep";
    EXPECT_NEAR(Area(Filled(Image::FillMethod::Radial180, 0, 0.5f)), 5000, 1.0f);
    // An empty fill has no vertices at all, not triangles of zero area.
    EXPECT_EQ(Filled(Image::FillMethod::Radial360, 0, 0)->mesh().currentVertCount(), 0);
}

TEST_F(ImageTest, SpritesSizeSliceAndKeepAspect) {
    Image* img = Solid("Star", nullptr, {0, 0}, {300, 100});
    img->SetSprite("icon_star");
    // A missing sprite draws nothing, so the measurements below would mean nothing.
    ASSERT_FALSE(img->sprite()->missing());
    img->SetPreserveAspect(true);
    Frame();
    Rect b = Bounds(img);
    EXPECT_FLOAT_EQ(b.width, 100) << "a square sprite in a wide box stays square";
    EXPECT_FLOAT_EQ(b.x, -50);
    img->SetNativeSize();
    EXPECT_EQ(RT(img->gameObject())->rect().size(), (Vector2{96, 96}));

    Image* panel = Solid("Panel", nullptr, {0, 0}, {400, 200});
    panel->SetSprite("panel");
    panel->SetType(Image::Type::Sliced);
    Frame();
    const auto& v = panel->mesh().vertices();
    // Nine patches with four vertices each; neighbouring patches do not share any.
    ASSERT_EQ(v.size(), 9u * 4);
    EXPECT_FLOAT_EQ(v[0].position.x, -200);
    // Vertices 0 and 2 are opposite corners of the first patch, which runs from x = -200 to -166
    // whatever the panel's width.
    EXPECT_FLOAT_EQ(v[2].position.x, -200 + 34) << "the corner keeps the sprite's border";
}

TEST_F(ImageTest, AMissingSpriteLogsOnceAndDrawsNothing) {
    // Stands before the first SetSprite to catch the message whenever it is logged. The count of
    // one also needs the fixture's Atlas::Reset, which forgets names that earlier tests have
    // already reported.
    LogCapture capture;
    Image* a = Solid("A", nullptr, {0, 0}, {100, 100});
    a->SetSprite("no_such_sprite");
    Image* b = Solid("B", nullptr, {0, 0}, {100, 100});
    b->SetSprite("no_such_sprite");
    Frame();
    int errors = 0;
    for (auto& l : capture.lines()) errors += l.text.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(a->mesh().currentVertCount(), 0);
    EXPECT_TRUE(Atlas::Has("icon_star"));
    EXPECT_FALSE(Atlas::Has("no_such_sprite"));
}
}  // namespace
