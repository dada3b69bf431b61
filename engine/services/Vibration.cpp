/*
 * Counts each vibration request of positive length and passes it to the installed motor; without a
 * motor only the count changes.
 */
#include "engine/services/Vibration.h"

namespace {
Vibration::Motor g_motor;
int g_requests = 0;
}  // namespace

void Vibration::Vibrate(int64_t milliseconds, int amplitude) {
    if (milliseconds <= 0) return;
    ++g_requests;
    if (g_motor) g_motor(milliseconds, amplitude);
}

void Vibration::SetMotor(Motor motor) { g_motor = std::move(motor); }
int Vibration::requestCount() { return g_requests; }
void Vibration::Reset() { g_requests = 0; }
