// entangling_commands.cpp — the `entangling` command.
#include "command/construct/entangling_commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/text_helpers.h"

char* entangling_password = nullptr;

namespace {
// the token the entangling constructor expects as its first number
constexpr int carc_caller_token = 31415;
// Changed by -tmax and inserted by the .tmax word.
double tmax = 102.2;
double thin_radius = 0.2;
const char* entangling_strength = "strong";
// Latest count given with -nvalid; it is the range that .rand and .step choose from.
int valid_segmentations = 0;
// Counts the -nvalid reports since -init; together with valid_sum it yields the -average figure.
int trials = 0;
int valid_sum = 0;
// Kept 0-based so that the modulo in .step works, and written to the constructor as this value
// plus 1.
int last_segmentation = 0;

// decode_line takes a writable buffer, so the string is copied into one first.
void run(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    decode_line(text.data());
}

void option(char words[][command_word_size], double* reals, int* ints, int npar) {
    const char* w = words[1];
    if (scom(w, "-password")) {
        if (npar == 2) allocate_string(&entangling_password, words[2]);
        output_it("Password is `%s'\n", entangling_password);
    } else if (scom(w, "-tmax")) {
        if (npar == 2) tmax = reals[1];
        output_it("tmax is %f\n", tmax);
    } else if (scom(w, "-nvalid")) {
        if (npar == 2) valid_segmentations = ints[1];
        output_it("Number of valid segmentations is %d\n", valid_segmentations);
        trials++;
        valid_sum += valid_segmentations;
    } else if (scom(w, "-pinfo")) {
        if (npar != 2) return;
        if (writing_refused("the participant-information file")) return;
        bool refused = false;
        FILE* f = open_for_replacing(words[2], "w", &refused);
        if (!f) {
            // A refusal ends here without a second complaint; the message below is for other
            // failures to open the file.
            if (refused) return;
            complain("!can't create participant-information file `%s'", words[2]);
            return;
        }
        // The password is non-null here because entangling() fills in a default before it calls
        // option().
        fprintf(f, "0 0\n%s\n", entangling_password);
        fclose(f);
    } else if (scom(w, "-average")) {
        // The test keeps the division away from zero, and the cast keeps the fraction: a sum of 7
        // over 2 trials prints 3.5.
        if (trials > 0) print_formatted("Average is %f after %d trials\n", static_cast<double>(valid_sum) / trials, trials);
        else complain("!No trials have been run.");
    } else if (scom(w, "-init")) {
        output_it("Starting new trial run.\n");
        trials = valid_sum = 0;
    } else if (scom(w, "-thin")) {
        if (npar == 2) thin_radius = reals[1];
        output_it("Entangling `thin' value set to %.2f\n", thin_radius);
    } else if (scom(w, "-setthin")) {
        // Copies the stored value into the cylinder radius parameter; -thin by itself changes just
        // the stored one.
        par_radius_cylinder = thin_radius;
        print_formatted("\nTo change the `thin' value used for this session, enter the command\nentang -thin %.2f\n"
                        "replacing %.2f with your preferred value.\n",
                        thin_radius, thin_radius);
    } else if (scom(w, "-entstrength")) {
        if (npar == 2) {
            // The first letter decides, so `s` and `strong` are the same; an unknown letter
            // returns with the old strength kept.
            switch (words[2][0]) {
                case 's': entangling_strength = "strong"; break;
                case 'w': entangling_strength = "weak"; break;
                case 'v': entangling_strength = "very strong"; break;
                default: complain("!Unknown entangling strength `%s'", words[2]); return;
            }
        }
        output_it("Default entangling strength set to `%s'.\n", entangling_strength);
    } else if (scom(w, "-random")) {
        const double x = reals[1];
        // The bead count grows by 23 percent for each unit of x: 1 gives 102, 2 gives 126 and -3
        // gives 45.
        const int n = static_cast<int>(std::lround(102.2 * std::pow(1.23, x - 1)));
        // The unknot has to be loaded first, since the next line works on what this one made.
        run("unknot " + std::to_string(n));
        run("<ent-randomize.nds");
        print_formatted("\n\n\nEquivalent to entering the command: entang -random %f\nchange %f to some other value for "
                        "different size knots.\n",
                        x, x);
        output_it("Values from -3 to about 9 are reasonable, doesn't have to be an integer.\n");
    } else {
        complain("!Unknown option `%s'", w);
    }
}
}  // namespace

void entangling(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (!entangling_password) allocate_string(&entangling_password, "Bluewhale");
    if (npar >= 1 && words[1][0] == '-') {
        option(words, reals, ints, npar);
        return;
    }
    std::string line = "construct carc " + std::to_string(carc_caller_token);
    char piece[64];
    for (int k = 1; k <= npar; k++) {
        const char* w = words[k];
        line += " ";
        if (strcmp(w, ".rand") == 0) {
            // With no valid segmentations known the choice falls back to the first, which is sent
            // as 1.
            last_segmentation = valid_segmentations > 0 ? rand_integer(0, valid_segmentations) : 0;
            line += std::to_string(last_segmentation + 1);
        } else if (strcmp(w, ".first") == 0) {
            last_segmentation = 0;
            line += "1";
        } else if (strcmp(w, ".tmax") == 0) {
            // Rounded to a whole number: the default 102.2 is sent as `tmax 102`.
            snprintf(piece, sizeof piece, "tmax %.0f", tmax);
            line += piece;
        } else if (strcmp(w, ".nvalid") == 0) {
            line += "nvalid " + std::to_string(valid_segmentations);
        } else if (strcmp(w, ".step") == 0) {
            // Also protects the modulo below from a zero divisor.
            if (valid_segmentations <= 0) {
                complain("!Absurd value of `%d' for number of valid segmentations.", valid_segmentations);
                return;
            }
            // ints[k] belongs to words[k + 1], the word after .step; when .step is last, the step
            // is 0 and the same segmentation is used again.
            const int step = k < npar ? ints[k] : 0;
            // Steps over the number just used, so that it is not copied into the line as well.
            k++;
            // Adding the count first keeps the sum from going negative for steps down to minus the
            // count. With 5 segmentations, the last at 0 and a step of -1, (0 + 5 - 1) % 5 is 4,
            // sent as 5.
            last_segmentation = (last_segmentation + valid_segmentations + step) % valid_segmentations;
            line += std::to_string(last_segmentation + 1);
        } else if (strcmp(w, ".buttons") == 0) {
            snprintf(piece, sizeof piece, "buttons %f", thin_radius);
            line += piece;
        } else if (w[0] == '.') {
            // Tested after the known dot words, so a misspelt one stops the command instead of
            // reaching the constructor.
            complain("!Unknown option `%s'", w);
            return;
        } else {
            line += w;
        }
    }
    if (par_debug_mode) {
        printf("%s\n", line.c_str());
        fflush(stdout);
    }
    run(line);
}

void DISPATCH_entangling() { commandDispatch::addCallback("entangling", entangling); }
