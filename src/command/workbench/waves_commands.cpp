// waves_commands.cpp — `wavefront`, `wave`.
#include "command/workbench/waves_commands.h"

#include <cstring>

#include "command/arguments.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "workbench/waves.h"

namespace {
// Sets and reports the options of the sound wavefronts. The first parameter picks an option; most
// options write the matching field of the shared wave_settings directly, while `nwaves` and `init`
// call the wave functions instead. A value typed after the option word is words[2] but ints[1] or
// reals[1], because words also holds the command name. An option given without its value generally
// leaves the setting as it was.
int unknown_count = 0;

void wavefront(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    WaveSettings& s = wave_settings;
    const char* w = words[1];
    auto is = [&](const char* keyword) { return npar >= 1 && scom(w, keyword); };
    if (is("nwaves")) {
        // npar goes along so that the callee can tell a missing count, passed as 0, from a typed
        // 0.
        allocate_soundwaves(npar >= 2 ? ints[1] : 0, npar);
    } else if (is("nsegments")) {
        if (npar >= 2) {
            if (ints[1] < 3 || ints[1] > 1022) {
                complain("!hilarious choice of %d for number of segments is being ignored", ints[1]);
                // A count outside 3..1022 sets 102, whatever was there before: after 50, asking
                // for 2 gives 102.
                s.nsegments = 102;
            } else {
                s.nsegments = ints[1];
            }
        }
        if (npar >= 3) s.ring_angle = reals[2];
    } else if (is("c")) {
        if (npar >= 2) s.c = reals[1];
    } else if (is("skip")) {
        if (npar >= 2) s.skip = ints[1];
    } else if (is("start")) {
        if (npar >= 2) s.start = ints[1];
    } else if (is("init")) {
        invalidate_soundwaves();
    } else if (is("blending")) {
        // Accepts "tog" up to the full "toggle"; a shorter word such as "to" falls through to the
        // numeric branch.
        if (npar >= 2 && strlen(words[2]) >= 3 && strncmp(words[2], "toggle", strlen(words[2])) == 0)
            s.blending = !s.blending;
        else if (npar >= 2) s.blending = ints[1];
        if (par_verbose) output_it(s.blending ? "blending is on\n" : "blending is off\n");
    } else if (is("rgb")) {
        if (npar >= 4)
            for (int k = 0; k < 3; k++) s.rgb[k] = reals[k + 1];
    } else if (is("colour")) {
        if (npar >= 2) get_colour_by_name(words[2], s.rgb);
    } else if (is("rotate")) {
        if (npar >= 2) s.rotate = ints[1];
    } else if (is("info")) {
        // Each line has the form of the command that sets it, so a new setting should be printed
        // the same way. Blending is not listed.
        print_formatted("wavefront rotate %d\nwavefront nsegments %d %f\nwavefront start %d\nwavefront skip %d\n",
                        s.rotate, s.nsegments, s.ring_angle, s.start, s.skip);
        print_formatted("wavefront c %f\nwavefront nwaves %d\nwavefront rgb %f %f %f\n", s.c, soundwave_count(),
                        s.rgb[0], s.rgb[1], s.rgb[2]);
        print_formatted("wavefront cmode %f %f %f %f\nwavefront mode %d\n", s.cmode[0], s.cmode[1], s.cmode[2],
                        s.cmode[3], s.mode);
    } else if (is("mode")) {
        if (npar >= 2) s.mode = ints[1];
    } else if (is("cmode")) {
        for (int k = 0; k < 4 && k + 1 < npar; k++)
            if (strcmp(words[k + 2], "-") != 0 && (types[k + 1] & (PAR_INT | PAR_REAL))) s.cmode[k] = reals[k + 1];
        print_formatted("wave cmod %f %f %f %f\n", s.cmode[0], s.cmode[1], s.cmode[2], s.cmode[3]);
    } else {
        complain("!unknown option `%s'", w);
        // The counter lasts for the whole run, so the note appears for the first five unknown
        // options only. A bare `wavefront` also ends here, since no option matches when npar is 0.
        if (unknown_count++ < 5)
            output_it("Note: the old `wavefront' command has been repurposed.\n     Use `objout' if you want to "
                      "export Alias|Wavefront OBJ files.\n");
    }
}
}  // namespace

void DISPATCH_waves() { commandDispatch::addCallback("wavefront,wave", wavefront); }
