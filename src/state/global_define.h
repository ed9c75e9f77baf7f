#pragma once
// Start-up: gives the game record its start values and tables, chooses the
// language, sets the window and finds the gamepads. Runs once per run, as the
// first game code, from the boot object.
void GlobalDefine();
