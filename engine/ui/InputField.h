#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include "engine/ui/Text.h"
#include "engine/ui/Image.h"

// A one-line text entry. A tap focuses it; while focused it takes typed text (Input::inputString),
// Backspace, Delete, the arrows, Home and End, and Return (which ends the edit). Content types
// limit what may be typed; characterLimit (0: none) counts characters, not bytes.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                             EmailAddress, Password, Pin };

    const std::string& text() const { return text_; }
    // Sets the text (validated and cut to the limit) and tells onValueChanged when it changed.
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    Text* textComponent() const;
    void SetTextComponent(Text* t);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int p);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    // Whether a character may be typed at `pos` of `text` under the content type.
    static bool IsValidChar(ContentType type, const std::u32string& text, int pos, char32_t c);

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    // "text", "characterLimit", "contentType", "textComponent" (path), "placeholder" (path).
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(std::u32string value, bool notify);
    void Insert(const std::string& typed);
    void UpdateVisuals();
    void PlaceCaret();
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
    int caret_ = 0;
    bool focused_ = false;
};
