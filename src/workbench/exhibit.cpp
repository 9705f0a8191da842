// exhibit.cpp — the exhibit mode.
#include "workbench/exhibit.h"

int exhibit_auto_start = 0;
