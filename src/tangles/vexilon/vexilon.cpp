// vexilon.cpp — the tangle solver's preferences.
#include "tangles/vexilon/vexilon.h"

#include <cstring>

// Keeps the tangle solver's display preferences in plain globals, sets them by keyword and writes
// the changed ones back as guipref lines. The write tests repeat the starting values given here,
// so a default changed in one place must be changed in the other too.
int vexilon_zoo_first = 5, vexilon_zoo_second = 1;
double vexilon_tube_first = 0.35, vexilon_tube_second = 0.4;
int vexilon_3d_reaction_path = 1;

void vexilon_write_preferences(FILE* stream) {
    if (!stream) return;
    // Both numbers are written when either differs, because "zoo" sets them as a pair.
    if (vexilon_zoo_first != 5 || vexilon_zoo_second != 1)
        fprintf(stream, "%s %s %d %d\n", "guipref Vexilon", "zoo", vexilon_zoo_first, vexilon_zoo_second);
    if (vexilon_tube_first != 0.35 || vexilon_tube_second != 0.4)
        fprintf(stream, "%s %s %f %f\n", "guipref Vexilon", "tube", vexilon_tube_first, vexilon_tube_second);
    if (vexilon_3d_reaction_path != 1)
        fprintf(stream, "%s %s %d\n", "guipref Vexilon", "3drpath", vexilon_3d_reaction_path);
}

void vexilon_set_preferences(const char* word, int first, int second, double first_real, double second_real) {
    if (!word) return;
    if (strcmp(word, "zoo") == 0) {
        vexilon_zoo_first = first;
        vexilon_zoo_second = second;
    } else if (strcmp(word, "tube") == 0) {
        vexilon_tube_first = first_real;
        vexilon_tube_second = second_real;
    } else if (strcmp(word, "3drpath") == 0) {
        vexilon_3d_reaction_path = first;
    }
}
int vexilon_mode = 1;
