/*
 * Reads parsed JSON values into the fields and map keys of a save record, and refuses a value of
 * the wrong shape by throwing through Fail. Each value reader is handed the path of its value, so
 * the error names the exact member, down to the index in a list. The list and login channel
 * readers go through the integer reader and so share its range check. Null is accepted for texts,
 * optional texts and lists, but not for numbers, booleans, dates or channels.
 */
#include "core/SaveJson.h"

#include <charconv>
#include <limits>

namespace savejson {

void Fail(const std::string& key, const char* what) {
    throw SaveFormatError("the member \"" + key + "\" is not " + what);
}

namespace {
template <typename I>
void ReadInteger(const SaveJson& j, const std::string& key, I& out) {
    if (!j.is_number_integer()) Fail(key, "a whole number");
    // The unsigned case is compared before any conversion, because a value above the int64_t
    // maximum would turn negative when read as int64_t and could pass. For an int, 3000000000
    // exceeds 2147483647 and is refused.
    bool inRange = j.is_number_unsigned()
                       ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max())
                       : j.get<int64_t>() >= std::numeric_limits<I>::min() && j.get<int64_t>() <= std::numeric_limits<I>::max();
    if (!inRange) Fail(key, "a number in range");
    out = static_cast<I>(j.get<int64_t>());
}
}  // namespace

void FromJson(const SaveJson& j, const std::string& key, int& out) { ReadInteger(j, key, out); }
void FromJson(const SaveJson& j, const std::string& key, int64_t& out) { ReadInteger(j, key, out); }

void FromJson(const SaveJson& j, const std::string& key, bool& out) {
    if (!j.is_boolean()) Fail(key, "true or false");
    out = j.get<bool>();
}

void FromJson(const SaveJson& j, const std::string& key, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) Fail(key, "a text");
    out = j.get<std::string>();
}

void FromJson(const SaveJson& j, const std::string& key, std::optional<std::string>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) Fail(key, "a text");
    out = j.get<std::string>();
}

void FromJson(const SaveJson& j, const std::string& key, DateTime& out) {
    if (!j.is_string()) Fail(key, "a date-time text");
    auto parsed = DateTime::ParseIso(j.get<std::string>());
    if (!parsed) Fail(key, "a date-time text");
    out = *parsed;
}

void FromJson(const SaveJson& j, const std::string& key, DiruRori::LoginChannel& out) {
    int v = 0;
    FromJson(j, key, v);
    if (v != 0 && v != 1) Fail(key, "a login channel");
    out = static_cast<DiruRori::LoginChannel>(v);
}

void FromJson(const SaveJson& j, const std::string& key, std::vector<int>& out) {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) Fail(key, "a list");
    // emplace_back adds a zero and hands its reference to the integer reader, which fills it in
    // place.
    for (size_t i = 0; i < j.size(); ++i) FromJson(j[i], key + "[" + std::to_string(i) + "]", out.emplace_back());
}

void FromJson(const SaveJson& j, const std::string& key, std::array<int, 5>& out) {
    out = {};
    if (j.is_null()) return;
    if (!j.is_array()) Fail(key, "a list");
    // A short list leaves the rest at zero, so [7, 8] gives {7, 8, 0, 0, 0}; items after the fifth
    // are neither read nor checked.
    for (size_t i = 0; i < j.size() && i < out.size(); ++i) FromJson(j[i], key + "[" + std::to_string(i) + "]", out[i]);
}

void KeyFromText(const std::string& text, const std::string& key, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that does not fit, so the end must be compared too:
    // "12a" parses as 12 but stops at the "a" and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) Fail(key + "." + text, "a number key");
}

void KeyFromText(const std::string& text, const std::string&, std::string& out) { out = text; }

void KeyFromText(const std::string& text, const std::string& key, DiruRori::LoginChannel& out) {
    // Takes the name that KeyText writes as well as the number of the channel.
    if (text == "Zembo" || text == "0") out = DiruRori::LoginChannel::Zembo;
    else if (text == "Tourist" || text == "1") out = DiruRori::LoginChannel::Tourist;
    else Fail(key + "." + text, "a login channel key");
}

}  // namespace savejson
