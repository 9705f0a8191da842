// memo.h — the typed-line memo: lines typed in the Command Window, recalled with "!".
// The Command Window records a line before decoding it; the decoder never records.
#pragma once

// re-runs a remembered line; the word includes its leading '!'
void executeFromHistory(const char* word);
