/*
 * Reads one identity from the "services" text asset and returns it only if it has the exact count
 * of hexadecimal digits. The asset is loaded and parsed on each call.
 */
#include "core/ServiceSettings.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
std::string Read(const char* key, size_t digits) {
    auto asset = Resources::Load<TextAsset>("services");
    // With exceptions off, bad JSON gives a discarded value, and a missing asset gives null.
    // Neither is an object, so both end in the warning.
    nlohmann::json j = asset ? nlohmann::json::parse(asset->text, nullptr, false) : nlohmann::json();
    std::string value;
    if (j.is_object() && j.contains(key) && j[key].is_string()) value = j[key].get<std::string>();
    if (ServiceSettings::IsHex(value, digits)) return value;
    Log::Warning(Str("services setting \"", key, "\" is not set to ", digits, " hexadecimal digits"));
    return "";
}
}  // namespace

bool ServiceSettings::IsHex(const std::string& text, size_t digits) {
    if (text.size() != digits) return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::string ServiceSettings::IronSourceAppKey() { return Read("ironSourceAppKey", 9); }

std::string ServiceSettings::TalkingDataAppId() { return Read("talkingDataAppId", 32); }
