/*
 * Advances playing clips and shows the frame for the current time on an Image. Enabled components
 * sit in a shared list that a single engine system walks through StepAll. Each playing one adds
 * its time step, loops or stops at the end, and redraws.
 */
#include "engine/media/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/FrameArt.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {
// The pointers do not own their components; OnDisable and the destructor take them out.
std::vector<ClipPlayback*>& Live() {
    static std::vector<ClipPlayback*> l;
    return l;
}
}  // namespace

ClipPlayback::~ClipPlayback() { List(false); }

void ClipPlayback::List(bool on) {
    // A static initializer runs once, so the system is added on the first call however many clips
    // exist.
    static const bool installed = [] {
        Engine::AddSystem(Engine::Phase::Animation, [] { ClipPlayback::StepAll(); }, 20);
        return true;
    }();
    (void)installed;
    // listed_ makes repeated calls harmless and prevents duplicate entries, which would advance a
    // clip twice per step.
    if (on && !listed_) Live().push_back(this);
    if (!on && listed_) std::erase(Live(), this);
    listed_ = on;
}

void ClipPlayback::OnEnable() {
    List(true);
    if (playOnAwake) Play();
}

void ClipPlayback::OnDisable() {
    Stop();
    List(false);
}

void ClipPlayback::Play() {
    if (!clip) return;
    if (time_ >= clip->duration) time_ = 0.0f;  // played through: start again
    playing_ = true;
    Redraw();
}

// Rewinds without redrawing, so the image keeps its last frame; Pause keeps the time as well.
void ClipPlayback::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void ClipPlayback::Pause() { playing_ = false; }

void ClipPlayback::StepAll() {
    // A loop callback may enable, disable or destroy clips and so change the list. Walking a copy
    // keeps the iteration valid, and looking each pointer up again before use skips those removed
    // meanwhile.
    auto list = Live();
    for (ClipPlayback* p : list)
        if (std::find(Live().begin(), Live().end(), p) != Live().end() && p->playing_)
            p->Advance(p->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ClipPlayback::Advance(float dt) {
    time_ += dt;
    // The margin stops rounding in the summed steps from delaying the end by a frame.
    if (time_ + 1e-5f >= clip->duration) {
        // With duration 2, a time of 2.3 wraps to 0.3, while 1.999995 becomes 0.
        if (isLooping) {
            // Within a hair of the end counts as the end: carry only what lies past it.
            time_ = time_ >= clip->duration ? std::fmod(time_, clip->duration) : 0.0f;
        } else {
            time_ = clip->duration;
            playing_ = false;
        }
        Redraw();
        if (onLoopPointReached) onLoopPointReached();
        return;
    }
    Redraw();
}

void ClipPlayback::Redraw() {
    Image* img = targetImage ? targetImage.Get() : GetComponent<Image>();
    if (!img || !clip) return;
    int f = clip->FrameAt(time_);
    // A clip without frame names still counts as one frame.
    int n = static_cast<int>(std::max<size_t>(clip->frames.size(), 1));
    img->SetSprite(FrameArt::Frame(clip->name, clip->frames.empty() ? std::string() : clip->frames[f], f, n));
}

void ClipPlayback::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::string path;
    if (props::Read(props, "clip", path) && !path.empty()) clip = FrameClip::Load(path);
    props::Read(props, "isLooping", isLooping);
    props::Read(props, "playOnAwake", playOnAwake);
    props::Read(props, "unscaledTime", unscaledTime);
}
