#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// Cycles the colour of an image and/or a text through a palette, one step every 1/fadeSpeed s.
class ColorFlash : public Component {
public:
    bool defultFlash = true;
    Ref<Image> imageObj;
    Ref<Text> textObj;
    float fadeSpeed = 8.0f;
    std::vector<Color> colorPool;
    float lerpV = 0.0f;
    int colorIndex = 0;
    Color startColor = Color::white();
    Color endColor = Color::white();

    // Replaces the palette with the comma-separated HTML colours ("#ff739b,#f2c62f").
    void SetColor(const std::string& p_colorGroup);

    // "defultFlash", "fadeSpeed", "colorPool" (HTML colours); the image and text on the object.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Apply(const Color& c);
};
