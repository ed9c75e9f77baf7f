#pragma once
// The names of the game's rooms, for GotoRoom, StartRoom and the room table.

namespace Rooms {

inline constexpr const char* FrontEnd = "FrontEnd";        // the boot room
inline constexpr const char* NEW_wibRoom = "NEW_wibRoom";  // the title
inline constexpr const char* NEW_MenuScreen = "NEW_MenuScreen";
inline constexpr const char* NEW_MapScreen = "NEW_MapScreen";
inline constexpr const char* NEW_CharacterSelect = "NEW_CharacterSelect";
inline constexpr const char* NEW_EndGame = "NEW_EndGame";
inline constexpr const char* LevelLoad = "LevelLoad";  // the loading screen
inline constexpr const char* MainGame = "MainGame";    // the level
inline constexpr const char* MapScreen = "MapScreen";  // the boot pages' one-row area map

}  // namespace Rooms
