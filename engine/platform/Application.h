#pragma once
#include <string>

// Facts about the running program and the device, and the request to quit.
class Application {
public:
    // The per-user data folder: $XDG_DATA_HOME/herolink, ~/.local/share/herolink, or what
    // SetPersistentDataPath (the --data option) chose. Created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& dir);

    static std::string identifier() { return "com.herolink.game"; }
    static std::string productName() { return "Herolink"; }
    static std::string platform() { return "Linux"; }
    static std::string version() { return "1.0"; }

    // Stable per data folder: made once at random and kept in the file "device_id" there.
    static std::string deviceUniqueIdentifier();
    // The machine's host name ("Herolink device" when it has none).
    static std::string deviceName();

    // Asks the main loop to stop after this frame.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    static bool isFocused();
    static bool isPaused();
    // Set by a backend: notes the change and sends the pause/focus callbacks.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static void Reset();
};
