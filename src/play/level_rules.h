#pragma once
// The rules of a running level, run by the level controller as itself every
// step: the countdown with its ticks, hurry signal and time-out, the goal test
// of the level's goal kind that opens the exit, the food bonus, the end of a
// game over and the completion sequence from the touch of the exit to the
// tally.
class GeneralProcessObject;

void ProcessLevelTimer(GeneralProcessObject& self);

// Whether the goal of the level's goal kind is met now (the exit opens from
// it once).
bool LevelGoalMet();
