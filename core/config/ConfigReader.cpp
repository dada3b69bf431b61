/*
 * Opens a table's XML, collects its record elements and reads their attributes, with number
 * parsers that return nullopt for anything but a complete number. OpenConfigTable comes first,
 * since the other steps work on its document. Unusable tables and dropped records are both logged
 * and noted as install faults.
 */
#include "core/config/ConfigReader.h"

#include <charconv>

#include "core/InstallFault.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Ostframework {

// Owns the parsed tree. The nodes are only handles into it, so this must outlive them.
class ConfigTableDocument {
public:
    pugi::xml_document doc;
};

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename I>
std::optional<I> ParseInteger(const std::string& text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    // Rejects "1.5" and also "+-3", whose second sign from_chars would accept.
    for (char c : s)
        if (!IsDigit(c)) return std::nullopt;
    // from_chars takes a minus but no plus, so " +12 " is parsed as "12". Keeping the minus with
    // the digits lets the lowest integer through, which negating afterwards could not.
    std::string digits = (negative ? "-" : "") + std::string(s);
    I value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value too large for the type ends here as nullopt instead of wrapping.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int> ParseConfigInt(const std::string& text) { return ParseInteger<int>(text); }
std::optional<int64_t> ParseConfigInt64(const std::string& text) { return ParseInteger<int64_t>(text); }

std::optional<float> ParseConfigFloat(const std::string& text) {
    std::string_view s = Trim(text);
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool digits = false;
    // Commas before the decimal point are dropped wherever they stand: "1,234.5" becomes "1234.5",
    // and "1,5" reads as 15.
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == ','); ++i)
        if (s[i] != ',') clean += s[i], digits = true;
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        for (; i < s.size() && IsDigit(s[i]); ++i) clean += s[i], digits = true;
    }
    // ".5" and "5." pass, but a lone sign or point does not.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        bool expDigits = false;
        for (; i < s.size() && IsDigit(s[i]); ++i) clean += s[i], expDigits = true;
        if (!expDigits) return std::nullopt;
    }
    // Leftover characters, as in "1.5f", refuse the whole text.
    if (i != s.size()) return std::nullopt;
    // from_chars refuses a leading plus. The first character exists, since a digit was found
    // above.
    const char* begin = clean.data() + (clean[0] == '+' ? 1 : 0);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(begin, clean.data() + clean.size(), value);
    if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
    return value;
}

std::shared_ptr<ConfigTableDocument> OpenConfigTable(const std::string& recordName) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<ConfigTableDocument> {
        Log::Error("------读取" + recordName + "配置文件错误------>");
        InstallFault::Add("Config/" + recordName, "", why);
        return nullptr;
    };
    auto bytes = Resources::ReadFile("Config/" + recordName, {".xml", ".txt", ""});
    if (!bytes) return fail("the table is missing");
    auto doc = std::make_shared<ConfigTableDocument>();
    // load_buffer parses a copy, so the tree stays valid after bytes is gone.
    pugi::xml_parse_result parsed = doc->doc.load_buffer(bytes->data(), bytes->size());
    if (!parsed) return fail(Str("the table is not well-formed XML (", parsed.description(), " at byte ", parsed.offset, ")"));
    if (!doc->doc.document_element()) return fail("the table has no root element");
    return doc;
}

std::vector<pugi::xml_node> ConfigRecordNodes(const ConfigTableDocument& doc, const std::string& recordName) {
    std::vector<pugi::xml_node> nodes;
    // Takes only direct children of the root whose name equals the record name; comments and other
    // elements are skipped.
    for (pugi::xml_node child : doc.doc.document_element().children())
        if (child.type() == pugi::node_element && recordName == child.name()) nodes.push_back(child);
    return nodes;
}

std::optional<std::string> ConfigAttribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    // Keeps a missing attribute apart from an empty one, as value() gives an empty string for
    // both.
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::string ConfigRecordLabel(const pugi::xml_node& node, size_t index) {
    // The index counts from zero and the label from one: index 0 with id 4001 gives "#1
    // (id=4001)".
    std::string label = Str("#", index + 1);
    if (pugi::xml_attribute id = node.attribute("id")) label += Str(" (id=", id.value(), ")");
    return label;
}

void ReportDroppedRecord(const std::string& recordName, const std::string& label, const std::string& message) {
    Log::Error("--------------->" + recordName + " error<---------------");
    Log::Error(message);
    Log::Error("");
    InstallFault::Add("Config/" + recordName, label, message);
}

}  // namespace Ostframework
