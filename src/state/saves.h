#pragma once
// Saved progress and options: five INI files in the save folder.
//
// Beyond the plain snapshot rules, progress is never lost: a new-installation
// write only creates files that are missing, and a file that is there but
// cannot be read (or lacks its presence marker) reads as start values with
// one log line and is left alone until the game next saves for real.

void WriteINIFile();
void ReadINIFile();
void READ_OPTIONS_FILE();
void WRITE_DEFAULT_OPTIONS_FILE();

// Stores gFullScreen as "Fullscreen" in "Options.ini" and leaves every other
// key as it is. A missing or damaged options file is left alone: the choice
// then goes out with the next full write.
void SaveFullScreenOption();
// Stores StripNumber as "Strip" in the same way: the kit chosen on the map
// outlasts the next menu entry, which reads the options again.
void SaveKitOption();
