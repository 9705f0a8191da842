// osc_packet_fuzz — libFuzzer target of the OSC receiver's packet reader: every input is one packet as a
// datagram would bring it (at most the receiver's 32768 bytes). Whatever the sizes inside a bundle or the
// strings and type tags of a message say, the reader must stay within the packet and return. Its lines go
// to standard output, thrown away here (NODARIUM_FUZZ_SHOW keeps them); its complaints to standard error,
// where the sanitizers report too.
// Run: fuzz_osc_packet tests/fuzz/osc_packet_corpus
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "scripting/dumposc/osc_packet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!getenv("NODARIUM_FUZZ_SHOW") && !freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 32768) return 0;
    // a buffer of exactly the packet's size, so that a read past its end is seen
    std::vector<char> packet(data, data + size);
    OpenSoundControl::ParseOSCPacket(packet.data(), static_cast<int>(size), nullptr);
    return 0;
}
