#pragma once
#include <regex>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

// A text label with links: <a href=URL>label</a> is drawn as its label in the link colour, and a
// tap on the label's glyphs opens the URL.
class HyperlinkText : public Text, public IPointerClickHandler {
public:
    static constexpr int perCharVerCount = 4;
    static constexpr const char* pattern = "<a href=([^>\\n\\s]+)>([\\s\\S]*?)(</a>)";
    static constexpr const char* colorStartStr = "<color=#60F2E9>";
    static constexpr const char* colorEndStr = "</color>";

    struct HyperlinkInfo {
        int startIndex = 0;
        int endIndex = 0;
        std::string linkUrl;
        std::vector<Rect> textValidAreas;
    };
    using HrefClickEvent = UIEvent<const std::string&>;

    std::string colorAddedStr;
    std::vector<HyperlinkInfo> hrefInfos;

    HrefClickEvent& onHrefClick() { return onHrefClickCB; }
    // Rebuilds the link table from originText and returns the text to draw.
    virtual std::string GetDealedText(const std::string& originText);
    void OnHyperlinkTextInfo(const std::string& info);
    void OnPointerClick(PointerEventData& e) override;
    std::string TextForMesh() const override { return colorAddedStr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void FillBoxes(const VertexHelper& vh);

    HrefClickEvent onHrefClickCB;
    Ref<HyperlinkText> mHyperlinkText;
    int listenerId_ = 0;
    static inline std::string textRebuild;
};
