/*
 * Holds the storage and starting values of the shared clock; Reset repeats those values by hand,
 * so a changed default must be edited in both places.
 */
#include "engine/time/Time.h"

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedUnscaledDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
float Time::timeScale = 1.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
double Time::fixedTime = 0.0;
double Time::realtimeSinceStartup = 0.0;
int Time::frameCount = 0;
bool Time::inFixedTimeStep = false;

int FrameRate::targetFrameRate = -1;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
    // The frame rate target lives in another struct but goes back to its default here too.
    FrameRate::targetFrameRate = -1;
}
