// data_recording.h — recording measurements of the knot over time, with their averages.
// Only the averaging switch reset clears stands so far.
#pragma once

// record running averages along with the values
extern bool data_record_averages;
