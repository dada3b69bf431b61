/*
 * Draws one texture as a single quad over the object's rectangle, with uvRect_ choosing the part
 * shown and Graphic's texture standing in while none is set.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"


const Texture* RawImage::mainTexture() const { return texture_ ? texture_.get() : Graphic::mainTexture(); }

// Sizes to the shown part: a texture 256 wide with a uvRect width of 0.5 gives 128. This is
// written to sizeDelta, so it is the real size only while the anchors coincide.
void RawImage::SetNativeSize() {
    if (!texture_) return;
    if (auto* rt = rectTransform())
        rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    vh.AddRect(r.min(), r.max(), color(), uvRect_.min(), uvRect_.max());
}

void RawImage::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Graphic::LoadProperties(p, ctx);
    std::string path;
    if (props::Read(p, "texture", path)) texture_ = Resources::Load<Texture>(path);
    std::vector<float> uv;
    if (props::Read(p, "uvRect", uv) && uv.size() == 4) uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
}
