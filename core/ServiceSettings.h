#pragma once
#include <string>

// The outside services' identities, which the deployment writes into resources/services.json:
//   { "ironSourceAppKey": "<9 hexadecimal digits>", "talkingDataAppId": "<32 hexadecimal digits>" }
// None is built into the code. A value missing or of the wrong form reads as empty (a warning is
// logged, never the value itself).
class ServiceSettings {
public:
    static std::string IronSourceAppKey();
    static std::string TalkingDataAppId();
    // True when `text` is exactly `digits` hexadecimal digits.
    static bool IsHex(const std::string& text, size_t digits);
};
