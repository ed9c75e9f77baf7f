#pragma once
// Pixel-point queries of the level grids (G().AttrArray, G().AnimArray).
// The vertical coordinate comes first. Both are pure reads, safe for any real
// coordinate: far outside the map, negative, or not a number.
#include "levelmap/attr_codes.h"

// The attribute code of the cell under (x, y), filtered by mode
// (AttrQueryRaw or AttrQueryCollision). Open (0) above and beside the map,
// solid (1) below it; a point that is not a number reads open.
int GetAttribAtTile(double y, double x, int mode);

// The anim value (0 none, else anim type + 1) of the cell under (x, y); 0
// outside the map and for a point that is not a number.
int GetAnimAtTile(double y, double x);
