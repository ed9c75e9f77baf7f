#pragma once
// Puts every piece of game-state bookkeeping back to its start: the record,
// the service stand-ins, the runtime requests and the current font. Tests.
void ResetGameStateForTests();
