// tangle_holders.h — tangle holders: boxes marking the tangles of a knot, and the holder on display.
// Only the counts and the record reset clears stand so far.
#pragma once

// one tangle holder; its fields come with the holder commands
struct TangleHolder {};

// the number of marked tangle holders
extern int number_of_tangle_holders;
// the padding around a tangle holder
extern int tangle_padding;
// the holder shown in the view window, on the heap, or null
extern TangleHolder* tangleHolderForDisplay;
