#pragma once
// The game's data tables that the runtime holds: the sprite table (ids in
// sprite_ids.h), the font table (assets/fonts.txt) and the named image slots.
#include "runtime/video/image_slots.h"

// The image slots the game names, in the order RegisterGameData installs them.
inline constexpr rt::ImageSlot TilesetImage = 0;
inline constexpr rt::ImageSlot BackdropImage = 1;
inline constexpr rt::ImageSlot AnimSheetImage = 2;
inline constexpr rt::ImageSlot LoadingImage = 3;
inline constexpr rt::ImageSlot PackBackdropImage = 4;
inline constexpr rt::ImageSlot PackBackgroundImage = 5;
inline constexpr rt::ImageSlot DarkenOverlayImage = 6;
inline constexpr rt::ImageSlot PanelImage = 7;
inline constexpr rt::ImageSlot TallyPatternImage = 8;

// Installs the game's sprites, fonts and image slots into the runtime; safe
// to call again.
void RegisterGameData();
