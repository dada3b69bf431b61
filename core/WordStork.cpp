/*
 * Looks a word up by id, fills in its parameter and puts it on the text that Awake found on the
 * same object.
 */
#include "core/WordStork.h"

#include "core/ConfigLoadMgr.h"
#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(WordStork);

std::string WordStork::GetWord(int p_id) {
    if (const StringConfig* word = Ostframework::ConfigLoadMgr::stringCgMgr.GetData(p_id)) return word->En_text;
    Log::Info(Str("unfind id ", p_id));
    return {};
}

std::string WordStork::Format(std::string p_text, const std::string& p_param) {
    // The search resumes after the inserted parameter, so a parameter that contains "{0}" is not
    // expanded again and cannot loop forever.
    for (size_t at = 0; (at = p_text.find("{0}", at)) != std::string::npos; at += p_param.size())
        p_text.replace(at, 3, p_param);
    return p_text;
}

void WordStork::Awake() { _text = GetComponent<Text>(); }

void WordStork::UpdateString() {
    std::string text = GetWord(id);
    // With no parameter, any "{0}" stays visible in the text.
    if (!paramText.empty()) text = Format(text, paramText);
    if (Text* target = _text.Get()) target->SetText(text);
}

void WordStork::LoadProperties(const nlohmann::json& props, TemplateContext&) {
    props::Read(props, "id", id);
    props::Read(props, "paramText", paramText);
}
