#pragma once
#include <functional>
#include <string>

// Opens web links in the system's browser. Only http and https links are opened: any other scheme
// (file, intent, javascript, ...) is refused with a warning, so a text cannot start programs.
class UrlOpener {
public:
    // False when the link was refused or could not be handed over.
    static bool Open(const std::string& url);
    static bool IsWebLink(const std::string& url);
    // Replaces the browser (tests, or a platform with its own way); null restores it.
    static inline std::function<void(const std::string&)> handler;
};
