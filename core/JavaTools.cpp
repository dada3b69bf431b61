/*
 * Forwards vibration requests to the Android method "Vibrator" while the saved switch is 1.
 */
#include "core/JavaTools.h"

#include <stdexcept>

#include "core/LocalSaveMgr.h"
#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(JavaTools);

void JavaTools::Start() {
    ClaimInstance();
}

void JavaTools::Vibrator(int64_t p_milliseconds, int p_amplitude) {
    if (LocalSaveMgr::globalDat.vibrationSwitch != 1) return;
    try {
        CallAndroidMethod("Vibrator", {p_milliseconds, p_amplitude});
    } catch (const std::exception& e) {
        // A standard exception from the call ends here as a warning, so the caller carries on.
        Log::Warning(Str("Vibrator: ", e.what()));
    }
}
