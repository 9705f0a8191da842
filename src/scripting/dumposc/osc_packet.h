// osc_packet.h — the OSC receiver's reading of one packet: each message as one text line on standard
// output (bundles between "[ time-tag" and "]"), each fault as "*** ERROR: …" on standard error. Every
// size and string is checked against the bytes left, so no packet reaches past its own end.
#pragma once

#include <sys/socket.h>

namespace OpenSoundControl {

// the text of the last failed DataAfterAlignedString
extern const char* last_string_error;

// "*** ERROR: ", the formatted text and a line feed, on standard error
__attribute__((format(printf, 1, 2))) void complain(const char* format, ...);
// the address just after a NUL-ended string and its padding to 4 bytes, or null (and last_string_error)
const char* DataAfterAlignedString(const char* string, const char* end);
// a printable string ended by NUL and padded with NULs to 4 bytes, all before end
bool IsNiceString(const char* string, const char* end);
// arguments without type tags, guessed word by word
void printOSCArguments(const char* data, int length, bool skip_comma);
// prints one packet of n bytes (a message or a bundle); client is the sender, or null
void ParseOSCPacket(const char* buf, int n, const sockaddr* client);

}  // namespace OpenSoundControl
