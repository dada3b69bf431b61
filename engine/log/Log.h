#pragma once
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

// Process-wide logging. `SetEnabled(false)` suppresses every line, errors included; `Fatal`
// lines (install faults that stop the game) are written even then.
class Log {
public:
    enum class Level { Info, Warning, Error, Fatal };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& msg) { Write(Level::Info, msg); }
    static void Warning(const std::string& msg) { Write(Level::Warning, msg); }
    static void Error(const std::string& msg) { Write(Level::Error, msg); }
    static void Fatal(const std::string& msg) { Write(Level::Fatal, msg); }

    static void Write(Level level, const std::string& msg);

    static void SetEnabled(bool on);
    static bool IsEnabled();
    // With keep-on set (the --log option), SetEnabled(false) is ignored.
    static void SetKeepOn(bool on);

    // Replaces the output (stderr by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    static const char* LevelName(Level level);
};

// Collects log lines for a test while it lives; restores the default sink afterwards. Lines may
// come from any thread (the network's pool threads log too): the capture has its own lock, and
// lines() hands out a copy taken under it.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool Contains(const std::string& part) const;
    // Lines that contain the part.
    int Count(const std::string& part) const;
    void Clear();

private:
    void Add(Log::Level level, const std::string& text);

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    bool wasEnabled_;
};

// Builds a message from streamable parts: Log::Info(Str("loaded ", n, " rows")).
template <typename... Args>
std::string Str(Args&&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}
