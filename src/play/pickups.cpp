#include "play/pickups.h"

RT_REGISTER_KIND(Obj_RedGem);
RT_REGISTER_KIND(Obj_BlueGem);
RT_REGISTER_KIND(Obj_GreenGem);
RT_REGISTER_KIND(Obj_Froot_Strawberry);
RT_REGISTER_KIND(Obj_Froot_Pineapple);
RT_REGISTER_KIND(Obj_Froot_Pear);
RT_REGISTER_KIND(Obj_Froot_Orange);
RT_REGISTER_KIND(Obj_Froot_Melon);
RT_REGISTER_KIND(Obj_Froot_Cherries);
RT_REGISTER_KIND(Obj_Froot_Bananas);
RT_REGISTER_KIND(Obj_Froot_Apple);
RT_REGISTER_KIND(Obj_Cake_Orange);
RT_REGISTER_KIND(Obj_Cake_Slice);
RT_REGISTER_KIND(Obj_Cake_CupCake);
RT_REGISTER_KIND(Obj_Cake_Donut);
RT_REGISTER_KIND(Obj_Cake_Cheesecake);
RT_REGISTER_KIND(Obj_Cake_Blueberry);
RT_REGISTER_KIND(Obj_Cake_Knickerbocker);
RT_REGISTER_KIND(Obj_Cake_Icecream);
RT_REGISTER_KIND(Obj_FloatyCoin);
RT_REGISTER_KIND(Obj_Chest);
RT_REGISTER_KIND(Obj_PlasmaBall);
RT_REGISTER_KIND(Obj_Hourglass);
RT_REGISTER_KIND(Obj_Heart);
