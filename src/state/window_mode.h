#pragma once
// The full-screen option, shared by the options row and the full-screen keys
// (F11, Alt+Enter).

// Flips gFullScreen (exclusive-or with 1) and puts the window in the mode it
// now names. The options row then saves every file, as its other toggles do.
void FlipFullScreenOption();

// The full-screen keys: flip as the options row does and store the choice in
// the options file at once. The keys work on every screen, also before the
// title has read the options and the main menu the progress, so only the
// "Fullscreen" key of "Options.ini" is written: writing every file from
// memory there would replace saved progress and options with start values.
void ToggleFullScreenByKey();
