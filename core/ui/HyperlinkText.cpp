/*
 * Replaces link markup with coloured labels, records the vertex range of each label and matches
 * clicks against boxes built from those vertices. The order in OnPopulateMesh matters: the text
 * must be rebuilt before the base class makes the mesh, and the boxes can be measured only
 * afterwards. A hit raises the click event, and the listener added on enable opens the URL.
 */
#include "core/ui/HyperlinkText.h"

#include <algorithm>

#include "core/ui/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
const std::regex& HrefRegex() {
    static const std::regex regex(HyperlinkText::pattern);
    return regex;
}
}  // namespace

void HyperlinkText::Awake() { mHyperlinkText = GetComponent<HyperlinkText>(); }

void HyperlinkText::OnEnable() {
    Text::OnEnable();
    // The id is kept so that OnDisable can remove this listener; otherwise each enabling would add
    // another and one click would open the URL several times.
    if (HyperlinkText* self = mHyperlinkText.Get())
        listenerId_ = self->onHrefClick().AddListener([this](const std::string& url) { OnHyperlinkTextInfo(url); });
}

void HyperlinkText::OnDisable() {
    Text::OnDisable();
    if (HyperlinkText* self = mHyperlinkText.Get()) self->onHrefClick().RemoveListener(listenerId_);
}

std::string HyperlinkText::GetDealedText(const std::string& originText) {
    // The buffer is static and shared by all labels, so it is emptied first and the result is
    // returned as a copy.
    textRebuild.clear();
    hrefInfos.clear();
    size_t pos = 0;
    int count = 0;
    for (auto it = std::sregex_iterator(originText.begin(), originText.end(), HrefRegex());
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string before = originText.substr(pos, m.position(0) - pos);
        std::string label = m[2].str();
        textRebuild += before + colorStartStr + label + colorEndStr;
        int start = count + VisibleGlyphCount(before);
        int end = start + VisibleGlyphCount(label);
        // Glyph counts become vertex indices, four per glyph, with the end exclusive. A two-glyph
        // label after two visible glyphs has start 2 and end 4, so it covers vertices 8 to 15.
        hrefInfos.push_back({start * perCharVerCount, end * perCharVerCount, m[1].str(), {}});
        Log::Info(Str(" HyperlinkText GetOutputText  firstStr ", before, "   ", label, " group.Value ", m[1].str(),
                      " actualStartIndex ", count, " match.Index ", m.position(0)));
        pos = m.position(0) + m.length(0);
        count = end;
    }
    textRebuild += originText.substr(pos);
    return textRebuild;
}

void HyperlinkText::OnPopulateMesh(VertexHelper& vh) {
    colorAddedStr = GetDealedText(text());
    Text::OnPopulateMesh(vh);
    FillBoxes(vh);
}

// One box per line a link's label occupies, in the label's local coordinates.
void HyperlinkText::FillBoxes(const VertexHelper& vh) {
    const auto& verts = vh.vertices();
    const int count = static_cast<int>(verts.size());
    for (HyperlinkInfo& info : hrefInfos) {
        info.textValidAreas.clear();
        // A label beyond the end of the mesh has no vertices to measure and so cannot be clicked.
        if (info.startIndex >= count) continue;
        Vector2 lo{verts[info.startIndex].position.x, verts[info.startIndex].position.y}, hi = lo;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            Vector2 p{verts[i].position.x, verts[i].position.y};
            // lo stays at the box's first vertex. A vertex to its left or below it closes the box
            // and starts another, as when a label wraps.
            if (p.x < lo.x || p.y < lo.y) {
                info.textValidAreas.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
                lo = hi = p;
                continue;
            }
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        info.textValidAreas.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }
}

void HyperlinkText::OnPointerClick(PointerEventData& e) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position, e.pressEventCamera,
                                                                  local))
        return;
    for (const HyperlinkInfo& info : hrefInfos)
        for (const Rect& box : info.textValidAreas)
            if (box.Contains(local)) {
                onHrefClick().Invoke(info.linkUrl);
                // Stops at the first hit, so one click raises the event once.
                return;
            }
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& info) {
    Log::Info("超链接信息：" + info);
    UrlOpener::Open(info);
}
