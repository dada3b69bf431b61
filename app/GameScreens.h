#pragma once

// Adds to ScreenRegistry the openers of the screens that need more than their panel alone; each new
// screen of that kind adds its line in GameScreens.cpp.
void AddGameScreens();
