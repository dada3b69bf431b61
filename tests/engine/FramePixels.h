#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/math/Rect.h"
#include "engine/render2d/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// One pixel of a captured frame.
struct Rgb {
    int r = 0, g = 0, b = 0;

    bool Light() const { return std::min({r, g, b}) > 200; }
    bool Dark() const { return std::max({r, g, b}) < 90; }
    bool Orange() const { return r > 200 && g > 100 && g < 200 && b < 100; }
    bool Grey() const { return std::max({r, g, b}) - std::min({r, g, b}) < 30; }
    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

// The last built frame, read at screen points (pixels, origin bottom left): what a snapshot shows
// where a widget or a board cell stands.
class FramePixels {
public:
    FramePixels() : frame_(HeadlessBackend::Capture()) {}

    int width() const { return frame_->width(); }
    int height() const { return frame_->height(); }

    Rgb At(Vector2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, frame_->width() - 1);
        const int y = std::clamp(frame_->height() - 1 - static_cast<int>(screen.y), 0, frame_->height() - 1);
        const uint32_t p = frame_->GetPixel(x, y);
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
    }
    // How many pixels of a screen rectangle `pick` accepts.
    int Count(const Rect& screen, const std::function<bool(const Rgb&)>& pick) const {
        return CountPoints(screen, [&](Vector2 p) { return pick(At(p)); });
    }
    // How many pixels of a screen rectangle differ between this frame and another.
    int Differences(const FramePixels& other, const Rect& screen) const {
        return CountPoints(screen, [&](Vector2 p) { return !(At(p) == other.At(p)); });
    }

    // Where a widget stands on the screen.
    static Rect ScreenRect(const RectTransform* rt) {
        const Canvas* canvas = rt->GetComponentInParent<Canvas>();
        const auto corners = rt->GetWorldCorners();
        const Vector2 lo = canvas->WorldToScreen(corners[0]);
        const Vector2 hi = canvas->WorldToScreen(corners[2]);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

private:
    static int CountPoints(const Rect& screen, const std::function<bool(Vector2)>& pick) {
        int n = 0;
        for (int y = static_cast<int>(screen.yMin()); y < static_cast<int>(screen.yMax()); ++y)
            for (int x = static_cast<int>(screen.xMin()); x < static_cast<int>(screen.xMax()); ++x)
                n += pick({static_cast<float>(x), static_cast<float>(y)});
        return n;
    }

    std::shared_ptr<Texture> frame_;
};
