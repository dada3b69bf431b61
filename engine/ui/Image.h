#pragma once
#include <memory>

#include "engine/render2d/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

// A sprite in a rectangle: simple (stretched, optionally keeping the sprite's aspect), sliced (a
// nine-patch by the sprite's border) or filled (a part of it, by fill amount, from an origin). Without
// a sprite it is a solid rectangle of its colour; a missing sprite draws nothing.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left, Right; Vertical: Bottom, Top; radial: Bottom, Right, Top, Left.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    void SetSprite(const std::string& atlasName);
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; SetVerticesDirty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; SetVerticesDirty(); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool c) { fillClockwise_ = c; SetVerticesDirty(); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p) { preserveAspect_ = p; SetVerticesDirty(); }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    float preferredWidth() override;
    float preferredHeight() override;
    const Texture* mainTexture() const override;

    // "sprite", "imageType" ("Simple", "Sliced", "Filled"), "fillMethod", "fillOrigin", "fillAmount",
    // "fillClockwise", "preserveAspect", plus Graphic's.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void PopulateSliced(VertexHelper& vh, const Rect& r, const Rect& uv);
    void PopulateFilled(VertexHelper& vh, const Rect& r, const Rect& uv);
    void PopulateRadial(VertexHelper& vh, const Rect& r, const Rect& uv);
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};
