#pragma once
// Level goal kinds and star thresholds: the goal table of each level set, the
// threshold grids and the rating of a best score.
#include "state/global_state.h"

// Fills LevelTypes for the level set in force (OXALUNE_DLC).
void SetupLevelTypes();
// Overwrites the real levels' rows of RoomPars and OxaPars (start-up).
void SetLevelPars();
// The star count 0-3 of a level's best score in the current set; 0 outside 1-50.
int GetStarCount(double level);
// The same rule for any score against a level's row of the current set's grid.
int StarsForScore(double score, double level);
// A level's star thresholds in the current set (columns 1-3: one, two and
// three stars); row 0 for a level outside the grid.
const std::array<double, 4>& ParRow(double level);
// The goal kind of the level being played (LevelTypes at LevelToLoad); -1
// for a level number outside the table.
int CurrentLevelType();

// Plain table stores without logging, used by GlobalState's constructor.
void StoreMainLevelTypes(GlobalState& g);
void StoreDefaultParRows(GlobalState& g);
void StoreMainParRows(GlobalState& g);
void StoreOxaParRows(GlobalState& g);
