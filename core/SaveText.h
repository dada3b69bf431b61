#pragma once
#include <optional>
#include <string>

#include "core/SaveJson.h"
#include "core/ZIP.h"

// Writing and reading a save record as a save text, shared by both records.
namespace savetext {

template <typename R>
std::string Write(const R& record) {
    return ZIP::CompressStringToString(savejson::ToJson(record).dump(-1, ' ', false));
}

// The deepest nesting of arrays and objects a save text may have (a save nests four deep); the
// depth is checked while the text is parsed, before anything recursive touches the value.
inline constexpr int kMaxJsonDepth = 32;

template <typename R>
R ReadJson(const std::string& json) {
    SaveJson j;
    auto bounded = [](int depth, SaveJson::parse_event_t, SaveJson&) {
        if (depth > kMaxJsonDepth) throw SaveFormatError("the save nests too deep");
        return true;
    };
    try {
        j = SaveJson::parse(json, bounded);
    } catch (const SaveJson::parse_error& e) {
        throw SaveFormatError(std::string("the save is not JSON: ") + e.what());
    }
    if (!j.is_object()) throw SaveFormatError("the save is not a JSON object");
    R record;
    savejson::FromJson(j, "", record);
    return record;
}

// The record, or nullopt with the reason: a damaged save text is refused, never read as empty.
template <typename R>
std::optional<R> Read(const std::string& text, std::string& error) {
    try {
        return ReadJson<R>(ZIP::DecompressStringToString(text));
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace savetext
