#pragma once

// The clips of the daily screens, added to the running engine's clip library:
// "GetCrown_spring_in_02" (a day cell's crown springs in: the active one of the children "Crown"
// and "PlatinumCrown"), "AM_Daily_GetCrown" and "AM_Daily_GetMedal" (an overlay's prize, the
// child "Prize", pops in over its light rays "Rays") and "AM_Daily3_Item_Done" (a seven-day
// item's done look "Done" pops in).
void AddDailyClips();
