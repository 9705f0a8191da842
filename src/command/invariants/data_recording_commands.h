// data_recording_commands.h — the `data` command: the data file, its format, trials and averages.
#pragma once

// registers `data`
void DISPATCH_data();
