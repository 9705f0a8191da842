// lzwe_pack — writes a knot-distance relation file for the drawing tests: the slot pairs given as
// arguments (i,j ...) one step apart, packed into the 1504 x 1504 bits and LZW-encoded as an LZWE file.
//
//   lzwe_pack FILE i,j [i,j ...]
#include <cstdio>

#include "support/knot_distance_fixture.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: lzwe_pack FILE i,j [i,j ...]\n");
        return 2;
    }
    std::vector<std::pair<int, int>> pairs;
    for (int k = 2; k < argc; k++) {
        int i = -1, j = -1;
        if (sscanf(argv[k], "%d,%d", &i, &j) != 2 || i < 0 || j < 0 || i >= 1504 || j >= 1504) {
            fprintf(stderr, "lzwe_pack: bad pair `%s'\n", argv[k]);
            return 2;
        }
        pairs.push_back({i, j});
    }
    std::ofstream(argv[1], std::ios::binary) << lzwe_file_of(packed_relation(pairs));
    return 0;
}
