#pragma once
// The placed pickups: three gem colours, sixteen foods, the gold coin, the
// treasure chest, the plasma ball, the hourglass and the heart, over one
// pickup base (the hop, the touch and take, the total, the sound and the
// effect of each kind as a data row).
//
// Stand-ins until the family lands: markers that keep their place.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Obj_RedGem, kPickupMarker);
STANDIN_KIND(Obj_BlueGem, kPickupMarker);
STANDIN_KIND(Obj_GreenGem, kPickupMarker);
STANDIN_KIND(Obj_Froot_Strawberry, kPickupMarker);
STANDIN_KIND(Obj_Froot_Pineapple, kPickupMarker);
STANDIN_KIND(Obj_Froot_Pear, kPickupMarker);
STANDIN_KIND(Obj_Froot_Orange, kPickupMarker);
STANDIN_KIND(Obj_Froot_Melon, kPickupMarker);
STANDIN_KIND(Obj_Froot_Cherries, kPickupMarker);
STANDIN_KIND(Obj_Froot_Bananas, kPickupMarker);
STANDIN_KIND(Obj_Froot_Apple, kPickupMarker);
STANDIN_KIND(Obj_Cake_Orange, kPickupMarker);
STANDIN_KIND(Obj_Cake_Slice, kPickupMarker);
STANDIN_KIND(Obj_Cake_CupCake, kPickupMarker);
STANDIN_KIND(Obj_Cake_Donut, kPickupMarker);
STANDIN_KIND(Obj_Cake_Cheesecake, kPickupMarker);
STANDIN_KIND(Obj_Cake_Blueberry, kPickupMarker);
STANDIN_KIND(Obj_Cake_Knickerbocker, kPickupMarker);
STANDIN_KIND(Obj_Cake_Icecream, kPickupMarker);
STANDIN_KIND(Obj_FloatyCoin, kPickupMarker);
STANDIN_KIND(Obj_Chest, kPickupMarker);
STANDIN_KIND(Obj_PlasmaBall, kPickupMarker);
STANDIN_KIND(Obj_Hourglass, kPickupMarker);
STANDIN_KIND(Obj_Heart, kPickupMarker);
