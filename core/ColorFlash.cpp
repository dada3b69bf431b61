/*
 * Blends from one palette colour to the next in Update and writes the result to whichever of image
 * and text is present. The palette is filled by LoadProperties, by the built-in colours in Start
 * or by SetColor, all through AppendHtml. lerpV carries the progress of the current step from
 * frame to frame, and colorIndex points at the colour the step is heading for.
 */
#include "core/ColorFlash.h"

#include <algorithm>
#include <sstream>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ColorFlash);

namespace {
// Text that does not parse is skipped, so a bad entry shortens the palette instead of adding a
// wrong colour.
void AppendHtml(std::vector<Color>& pool, const std::string& html) {
    Color c;
    if (Color::TryParseHtml(html, c)) pool.push_back(c);
}
}  // namespace

void ColorFlash::Awake() {
    if (!imageObj) imageObj = GetComponent<Image>();
    if (!textObj) textObj = GetComponent<Text>();
}

void ColorFlash::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    props::Read(props, "defultFlash", defultFlash);
    props::Read(props, "fadeSpeed", fadeSpeed);
    std::vector<std::string> colors;
    if (props::Read(props, "colorPool", colors))
        for (const std::string& c : colors) AppendHtml(colorPool, c);
}

void ColorFlash::Start() {
    if (!defultFlash) return;
    for (const char* c : {"#ff739b", "#f2c62f", "#96fb4b", "#34e7f2"}) AppendHtml(colorPool, c);
}

void ColorFlash::Update() {
    // One colour leaves nothing to blend, and an empty palette would make the modulo below divide
    // by zero.
    if (colorPool.size() < 2) return;
    // Zero marks the start of a step. The index wraps: in a palette of four, a step from colour 3
    // heads for (3 + 1) % 4 = 0.
    if (lerpV == 0.0f) {
        if (colorIndex >= static_cast<int>(colorPool.size())) colorIndex = 0;
        startColor = colorPool[colorIndex];
        colorIndex = (colorIndex + 1) % static_cast<int>(colorPool.size());
        endColor = colorPool[colorIndex];
    }
    lerpV += fadeSpeed * Time::deltaTime;
    // The clamp stops an overshoot: at speed 8 and 0.05 s per frame the progress runs 0.4, 0.8,
    // 1.2, and the third frame shows exactly the end colour.
    Apply(Color::Lerp(startColor, endColor, std::min(lerpV, 1.0f)));
    if (lerpV >= 1.0f) lerpV = 0.0f;
}

// lerpV is left alone, so a step under way finishes with its old colours before the new palette is
// used, provided that palette has two colours or more.
void ColorFlash::SetColor(const std::string& p_colorGroup) {
    colorPool.clear();
    colorIndex = 0;
    std::stringstream parts(p_colorGroup);
    std::string part;
    while (std::getline(parts, part, ',')) AppendHtml(colorPool, part);
}

void ColorFlash::Apply(const Color& c) {
    if (imageObj) imageObj->SetColor(c);
    if (textObj) textObj->SetColor(c);
}
