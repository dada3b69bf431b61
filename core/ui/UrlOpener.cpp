/*
 * A link must pass the scheme check before it goes to the handler, if one is set, or else to a
 * spawned xdg-open process.
 */
#include "core/ui/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

extern char** environ;

bool UrlOpener::IsWebLink(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("refused to open a link that is not a web link: " + url);
        return false;
    }
    if (handler) {
        handler(url);
        return true;
    }
    // The link is one argument of the opener, never read by a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Zero means that the process was started, so the true returned below does not tell whether a
    // page was shown.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("no browser to open " + url);
        return false;
    }
    return true;
}
