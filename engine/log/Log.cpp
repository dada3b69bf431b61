/*
 * Filters lines by a process-wide enabled flag, then passes them one at a time, under a single
 * lock, to the installed sink or to stderr when there is none. The flags are atomic, so a
 * suppressed line costs no lock. LogCapture installs itself as the sink, and on destruction puts
 * back the default output and the earlier enabled state.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_keepOn{false};
std::mutex g_mutex;
Log::Sink g_sink;
}  // namespace

const char* Log::LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        case Level::Fatal: return "fatal";
    }
    return "?";
}

void Log::Write(Level level, const std::string& msg) {
    if (level != Level::Fatal && !g_enabled.load()) return;
    // The sink runs while this lock is held and the mutex is not recursive, so a sink must not log
    // or call SetSink.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_sink) {
        g_sink(level, msg);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), msg.c_str());
}

// Keep-on wins here: with it set, the result is true whatever is passed.
void Log::SetEnabled(bool on) { g_enabled.store(on || g_keepOn.load()); }

void Log::SetKeepOn(bool on) {
    g_keepOn.store(on);
    if (on) g_enabled.store(true);
}
bool Log::IsEnabled() { return g_enabled.load(); }

void Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = std::move(sink);
}

LogCapture::LogCapture() : wasEnabled_(Log::IsEnabled()) {
    Log::SetSink([this](Log::Level level, const std::string& text) { Add(level, text); });
}

LogCapture::~LogCapture() {
    // SetSink waits for the mutex Write holds, so after this no thread is still inside Add.
    Log::SetSink({});
    Log::SetEnabled(wasEnabled_);
}

void LogCapture::Add(Log::Level level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

bool LogCapture::Contains(const std::string& part) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& part) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}
