#pragma once
// Creation scripts of the front-end rooms, run by the room table.
void NEWFRONTEND_WIBWIB();
void FrontEnd_MainMenu_Create();
void FrontEnd_MapScreen_Create();
void FrontEnd_CharacterScreen_Create();
void NEW_ENDGAMEWIB();
