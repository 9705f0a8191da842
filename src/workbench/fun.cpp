// fun.cpp — the state of the `Fun` effects and the restyling steps on the knot.
#include "workbench/fun.h"

#include "construct/link_services.h"
#include "construct/transform.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "model/component_hues.h"

// Keeps the lottery oracle's numbers and restyles the knot by chance. Each step rolls rand_uniform
// against a probability or draws an integer, then changes the shared colour parameters or calls
// the link transforms, so which draws follow depends on the earlier results.
int lottery_selection[lottery_size] = {0};
int lottery_count = 0;
int lottery_consultations = 0;
double lottery_start_time = 0;
bool fun_red_emission = false;

bool one_in(int n) { return rand_integer(0, n) == 0; }

void fun_tweak_position(int all_axes) {
    if (rand_uniform() < 0.5) reflect_link("x", 0, "", 1);
    if (rand_uniform() < 0.5) reflect_link("y", 0, "", 1);
    if (rand_uniform() < 0.01) reflect_link("z", 0, "", 1);
    if (one_in(102)) {
        if (all_axes) {
            rotate_about("x", rand_real(0, 360), 0, "", 2);
            rotate_about("y", rand_real(0, 360), 0, "", 2);
        }
        rotate_about("z", rand_real(0, 360), 0, "", 2);
    }
    (void)rand_integer(0, 4);
}

void fun_tweak_colours() {
    if (rand_uniform() < 0.25) {
        par_hue_start = rand_real(0, 360);
    } else if (par_hue_start > 102.2 && par_hue_start < 204.4) {
        // Reached only when the first roll left the hue alone: a hue strictly between 102.2 and
        // 204.4 is replaced half the time, so that band turns up less often.
        if (rand_uniform() < 0.5) par_hue_start = rand_real(0, 360);
    }
    if (rand_uniform() < 0.04) par_hue_start = 250.0;
    if (rand_uniform() < 0.1) {
        par_saturation = rand_real(0, 1);
        if (rand_uniform() < 0.5) par_saturation = 1.0;
    } else if (rand_uniform() < 0.5) {
        par_saturation = 1.0;
    }
    autocolour_it();
    const int k = rand_integer(0, 20);
    // k runs from 0 to 19, so the increment is redrawn in 2 of 20 cases, zeroed in 1 and otherwise
    // kept.
    if (k == 1 || k == 2) par_hue_incr = rand_real(0, 120);
    else if (k == 0) par_hue_incr = 0;
    if (rand_uniform() < 0.5) par_hue_incr = -par_hue_incr;
    const int m = rand_integer(0, 30);
    if (m == 0) par_value = 0.0;
    else if ((m >= 1 && m <= 6) || m == 8) par_value = rand_real(0.3, 1.0);
    else par_value = rand_real(0.8, 1.0);
}
