/*
 * Keeps the edited string as UTF-8 in text_ and edits it as UTF-32, so the caret, the limit and
 * erasing count characters. Typing, deletion and SetText end in Apply, which filters and stores
 * the string, clamps caret_, refreshes the visuals and then tells listeners. Keys are handled and
 * the caret is shown only between ActivateInputField and DeactivateInputField. PlaceCaret measures
 * the string the text component shows, so UpdateVisuals must set that first.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


namespace {
// std::isalnum is defined only for unsigned char values and EOF, so the range test must come
// first.
bool IsAsciiAlnum(char32_t c) { return c < 128 && std::isalnum(static_cast<int>(c)); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Indexed by the value of ContentType, so the order must match the enum; LoadProperties loops over
// exactly these nine.
const char* kTypeNames[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                            "Name", "EmailAddress", "Password", "Pin"};
}  // namespace

// `text` is the string without `c`. Apply rebuilds the string through this test, so "1-2.5.3" as a
// DecimalNumber becomes "12.53": the minus is not at position 0, and the second point finds the
// first.
bool InputField::IsValidChar(ContentType type, const std::u32string& text, int pos, char32_t c) {
    // Control characters, newline and tab among them, are refused for every type, which keeps the
    // text on one line.
    if (c < 32 || c == 127) return false;
    switch (type) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos) ||
                   (c == U'.' && text.find(U'.') == std::u32string::npos);
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsAsciiAlnum(c);
        case ContentType::Name: return c == U' ' || c == U'\'' || c == U'-' || c >= 128 || std::isalpha(static_cast<int>(c));
        case ContentType::EmailAddress:
            return IsAsciiAlnum(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
        default: return true;
    }
}

Text* InputField::textComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateVisuals();
}
Graphic* InputField::placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateVisuals();
}

// Runs the current text through SetText again, so a lower limit cuts it at once and listeners hear
// of it.
void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    SetText(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    UpdateVisuals();
}

void InputField::SetText(const std::string& t) { Apply(DecodeUtf8(t), true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Apply(DecodeUtf8(t), false); }

// Filtering comes before the cut, so refused characters don't use up the limit. Listeners run last
// and find the new text already stored and shown.
void InputField::Apply(std::u32string value, bool notify) {
    std::u32string kept;
    for (char32_t c : value)
        if (IsValidChar(contentType_, kept, static_cast<int>(kept.size()), c)) kept.push_back(c);
    if (characterLimit_ > 0 && static_cast<int>(kept.size()) > characterLimit_) kept.resize(characterLimit_);
    std::string utf8 = EncodeUtf8(kept);
    bool changed = utf8 != text_;
    text_ = utf8;
    if (caret_ > static_cast<int>(kept.size())) caret_ = static_cast<int>(kept.size());
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int p) {
    int n = static_cast<int>(DecodeUtf8(text_).size());
    caret_ = p < 0 ? 0 : p > n ? n : p;
    PlaceCaret();
}

void InputField::Insert(const std::string& typed) {
    std::u32string cur = DecodeUtf8(text_);
    for (char32_t c : DecodeUtf8(typed)) {
        // The limit is tested before each insertion because Apply cuts from the end and would drop
        // old characters. With a limit of 5, "abcd", the caret at 2 and "xy" typed, the result is
        // "abxcd" with the caret at 3.
        if (characterLimit_ > 0 && static_cast<int>(cur.size()) >= characterLimit_) break;
        if (!IsValidChar(contentType_, cur, caret_, c)) continue;
        cur.insert(cur.begin() + caret_, c);
        ++caret_;
    }
    Apply(cur, true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(DecodeUtf8(text_).size());
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    UpdateVisuals();
}

void InputField::DeactivateInputField() {
    // Return, deselection and disabling can all end the same edit; the later ones find focused_
    // false, so onEndEdit fires once.
    if (!focused_) return;
    focused_ = false;
    UpdateVisuals();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    std::u32string cur = DecodeUtf8(text_);
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        cur.erase(cur.begin() + --caret_);
        Apply(cur, true);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(cur.size())) {
        cur.erase(cur.begin() + caret_);
        Apply(cur, true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(cur.size()));
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
    }
}

void InputField::UpdateVisuals() {
    std::u32string shown = DecodeUtf8(text_);
    // Only the displayed copy is masked, one asterisk per character, so caret positions mean the
    // same in both strings.
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) shown.assign(shown.size(), U'*');
    if (Text* t = textComponent_.Get()) {
        t->SetSupportRichText(false);
        t->SetText(EncodeUtf8(shown));
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* t = textComponent_.Get();
    if (!t) return;
    Image* caret = caretImage_.Get();
    // The caret object is made on first focus, as a child of the text object, and reused after
    // that.
    if (!caret && focused_) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Caret", t->gameObject());
        caret = go->AddComponent<Image>();
        caret->raycastTarget = false;
        caretImage_ = caret;
    }
    if (!caret) return;
    caret->gameObject()->SetActive(focused_);
    if (!focused_) return;
    Font& font = t->font() ? *t->font() : *Font::Default();
    std::u32string shown = DecodeUtf8(t->text());
    float prefix = 0, total = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        float adv = font.GetGlyph(shown[i], t->fontSize()).advance;
        if (static_cast<int>(i) < caret_) prefix += adv;
        total += adv;
    }
    auto* rt = static_cast<RectTransform*>(caret->transform());
    Rect r = t->rectTransform()->rect();
    // The remainder picks left, centre or right. In a centred box 200 wide with 60 of text, the
    // line starts at 70, and a prefix of 20 puts the caret at 90.
    int col = static_cast<int>(t->alignment()) % 3;
    float start = col == 0 ? 0 : col == 1 ? (r.width - total) * 0.5f : r.width - total;
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({3, t->fontSize() * 1.1f});
    rt->SetAnchoredPosition({start + prefix, 0});
    caret->SetColor(t->color());
}

void InputField::LateUpdate() {
    // Doubling the time shows the caret for half a second and hides it for the next.
    if (Image* c = caretImage_.Get(); c && focused_)
        c->SetAlpha(static_cast<int>(Time::unscaledTime * 2) % 2 == 0 ? 1.0f : 0.0f);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::LoadProperties(const nlohmann::json& p, TemplateContext& ctx) {
    Selectable::LoadProperties(p, ctx);
    std::string s;
    if (props::Read(p, "textComponent", s)) textComponent_ = ctx.FindComponent<Text>(s);
    if (props::Read(p, "placeholder", s)) placeholder_ = ctx.FindComponent<Graphic>(s);
    props::Read(p, "characterLimit", characterLimit_);
    if (props::Read(p, "contentType", s))
        for (int i = 0; i < 9; ++i)
            if (s == kTypeNames[i]) contentType_ = static_cast<ContentType>(i);
    // The text comes after the limit and the type because Apply filters by both. The last refresh
    // covers properties without a text.
    if (props::Read(p, "text", s)) SetTextWithoutNotify(s);
    UpdateVisuals();
}
