#pragma once

// The device's network switch: there is nothing to open on this platform.
class NetworkUtil {
public:
    static void OpenWifi() {}
};
