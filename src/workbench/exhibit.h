// exhibit.h — the exhibit mode: the program running unattended as a demonstration.
// Only the start-up flag that the search lists read stands so far.
#pragma once

// non-zero when the exhibit is to start by itself: the search lists then add the exhibits folder
// and queue its start script
extern int exhibit_auto_start;
