/*
 * Holds process-wide state: the data folder, a device id stored in it, and the quit, focus and
 * pause flags. The folder is settled on first use, and the id is read from there or created. Focus
 * and pause changes are passed on to the engine.
 */
#include "engine/platform/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

namespace {
std::string g_dataPath;
bool g_quit = false;
bool g_focused = true;
bool g_paused = false;
std::string g_deviceId;

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "herolink").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local/share/herolink").string();
    return (fs::temp_directory_path() / "herolink").string();
}
}  // namespace

const std::string& Application::persistentDataPath() {
    if (g_dataPath.empty()) SetPersistentDataPath(DefaultDataPath());
    return g_dataPath;
}

void Application::SetPersistentDataPath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error(Str("cannot create the data folder ", dir, ": ", ec.message()));
    // Made absolute so that a later change of working directory does not move the folder. The path
    // is kept even when creating it failed.
    g_dataPath = fs::absolute(dir, ec).string();
    if (ec) g_dataPath = dir;
    // The id belongs to the folder, so it must be looked up again in the new one.
    g_deviceId.clear();
}

std::string Application::deviceUniqueIdentifier() {
    if (!g_deviceId.empty()) return g_deviceId;
    fs::path file = fs::path(persistentDataPath()) / "device_id";
    {
        std::ifstream in(file);
        std::string id;
        // Any other length, as from a cut-off file, leads to a new id.
        if (in >> id && id.size() == 32) return g_deviceId = id;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    // Writing beside the target and renaming means the final name does not show a half-written
    // file; the inner scope closes the stream first.
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << id << "\n";
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) Log::Error(Str("cannot store the device id: ", ec.message()));
    // If storing failed, the id still holds for this run.
    return g_deviceId = id;
}

std::string Application::deviceName() {
    // The last byte stays zero, so a truncated name is still terminated.
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) == 0 && buf[0]) return buf;
    return "Herolink device";
}

void Application::Quit() { g_quit = true; }
bool Application::isQuitRequested() { return g_quit; }
void Application::ClearQuitRequest() { g_quit = false; }
bool Application::isFocused() { return g_focused; }
bool Application::isPaused() { return g_paused; }

void Application::SetPaused(bool paused) {
    if (paused == g_paused) return;
    // Stored before sending, so handlers that ask isPaused see the new state.
    g_paused = paused;
    Engine::SendApplicationPause(paused);
}

void Application::SetFocused(bool focused) {
    if (focused == g_focused) return;
    g_focused = focused;
    Engine::SendApplicationFocus(focused);
}

void Application::Reset() {
    g_quit = false;
    g_focused = true;
    g_paused = false;
}
