#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Text;

// Texts by word id, and a component that shows one word on its object's text.
class WordStork : public Component {
public:
    enum class Language { English };

    int id = 0;
    std::string paramText;

    // The English text of the word, or the empty text (and the log line "unfind id ...") when the
    // text table lacks the id.
    static std::string GetWord(int p_id);
    // The text with every "{0}" replaced by the parameter.
    static std::string Format(std::string p_text, const std::string& p_param);
    static std::string Format(const std::string& p_text, int p_param) { return Format(p_text, std::to_string(p_param)); }
    static Language language() { return Language::English; }

    // Shows the word, with "{0}" replaced by paramText when that is set.
    void UpdateString();
    void EventLanguageCallback() { UpdateString(); }

    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override { UpdateString(); }

private:
    Ref<Text> _text;
};
