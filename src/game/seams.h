#pragma once
// The seams between the folders, wired in one place: every hook struct of a
// lower folder (StateHooks, LevelmapHooks) gets the higher folders' scripts.
// Creation across a seam goes by name through the kind registry instead
// (each folder's seam_kinds.h).

// Installs every hook (start-up, before the first room).
void InstallSeams();
// Empties every hook struct (the test harness, before each test).
void ResetSeams();
