// sequence.h — knot sequences: files of many knots read one after another.
// Only the end flag the control commands read stands so far.
#pragma once

// set when the sequence being read has ended (and while none is open); cleared when one is opened
extern unsigned char sequence_ended;
