// hand_tracking.h — the hand-tracking device behind fingerTipsND; this build has none.
#pragma once

// 1 when a hand-tracking device is there; never here
int leapEnabled();
// mode 0: the number of fingertips; mode 1: the next fingertip's position into point. Always 0 here
int fingertip(int mode, double point[3]);
