// data_recording.cpp — data recording.
#include "invariants/data_recording.h"

bool data_record_averages = false;
