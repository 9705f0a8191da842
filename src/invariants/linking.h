// linking.h — linking numbers and writhe read from the signs of the crossing list.
#pragma once

// the new linking-number method: only pairs of different components with overlapping boxes (default off)
extern bool use_new_linking_method;
// the unsigned total of the last full linking-number table, and the writhe of the last `writhe`
extern int lktwwr_hack_lk;
extern int lktwwr_hack_wr;

// the worker of `lnknum` (writhe_only clear) and `writhe` (set); returns the writhe, 0 on every refusal
int compute_linking_numbers_writhe(int print, int writhe_only, int a, int b, const char* w1, const char* w2, int npar);

// registers `lnknum`, `writhe`, `clwrithe`, `signature`
void register_linking_commands();
