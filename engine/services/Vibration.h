#pragma once
#include <cstdint>
#include <functional>

// Vibration of the device: the window backend's rumble when it installs one, otherwise nothing.
class Vibration {
public:
    using Motor = std::function<void(int64_t milliseconds, int amplitude)>;
    static void Vibrate(int64_t milliseconds, int amplitude);
    static void SetMotor(Motor motor);
    // How many requests were made (for tests and the debug panel).
    static int requestCount();
    static void Reset();
};
