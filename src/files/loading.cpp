// loading.cpp — loading knots.
#include "files/loading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "construct/component_surgery.h"
#include "construct/link_services.h"
#include "construct/transform.h"
#include "model/component_hues.h"
#include "model/internal_knots.h"
#include "files/io.h"
#include "files/native_file.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "invariants/data_recording.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "lattice/canonical.h"
#include "lattice/cube.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"
#include "model/tangle_holders.h"
#include "tangles/tangle_holders.h"
#include "workbench/afm.h"
#include "workbench/blocks.h"
#include "workbench/dna.h"
#include "workbench/worm.h"

// Fills the shared bead and component arrays from a file or a named snapshot, and joins two knots
// into a direct sum. load_link_from_file copies the present state, lets load_engine pick a reader
// by the name and the first bytes, and puts the copy back when the result is 0. The readers append
// at the current counts, which load_engine zeroes first unless the load combines. After a normal
// read come reflection, fitting, colours and twist, then the new-knot reset. The direct sum is
// built from such loads and from snapshots.
int (*yrda_file_reader)(const char* name) = nullptr;
// While this is null, a file that starts with four letters out of n, e, s, w, u and d fails to
// load, just as a "Yrda" file does without its own reader.
int (*newsud_file_reader)(const char* name) = nullptr;
// Used after a load when par_autofit_twist is on; while it is null that step is passed over.
void (*twist_fixer)(double angle, int set) = nullptr;

double timer_last_time_loaded = 0;
// The steps for a, c, g and t, in that order. Each has length 1, and the four add up to zero, so a
// walk whose letters have equal weighted shares ends where it began.
double fa_jump[4][3] = {{0.5773502691896257, 0.5773502691896257, 0.5773502691896257},
                        {0.5773502691896257, -0.5773502691896257, -0.5773502691896257},
                        {-0.5773502691896257, 0.5773502691896257, -0.5773502691896257},
                        {-0.5773502691896257, -0.5773502691896257, 0.5773502691896257}};
// Step lengths for the same four letters. They outlive a load, so that the counts found in one
// pass can set the weights for the next.
double fa_weight[4] = {1.0, 1.0, 1.0, 1.0};
// Set by the VECT reader when the file announces colours; postLoad then leaves the component
// colours alone.
bool keep_colours_after_load = false;

namespace {

// Everything a load may change, copied before it reads so that a failure can put it all back.
class KnotState {
public:
    // Beads are copied up to the current count, but component records and cluster marks are copied
    // whole, because a reader writes records beyond the current count. This has to run before
    // preLoad, which frees the knot's name.
    void take() {
        beads = number_of_beads;
        comps = number_of_components;
        const size_t n = static_cast<size_t>(number_of_beads);
        if (n > 0) {
            loc.assign(&location[0][0], &location[0][0] + 3 * n);
            vel.assign(&velocity[0][0], &velocity[0][0] + 3 * n);
            masses.assign(mass, mass + n);
        }
        had_cluster = cluster != nullptr;
        if (cluster) marks.assign(cluster, cluster + max_number_beads);
        if (links) records.assign(links, links + max_number_components + 2);
        name = knot_name ? std::optional<std::string>(knot_name) : std::nullopt;
        metas = metasClassic;
        clusters = number_identity_clusters;
        holders.assign(tangleholder, tangleholder + maximumNumberTangleHolders);
        nholders = number_of_tangle_holders;
        memcpy(view, rotL, sizeof view);
        vscale = par_vscale;
        trans[0] = par_xtrans, trans[1] = par_ytrans, trans[2] = par_ztrans;
        rmasses1 = rmasses_set_to_1;
        iteration_value = reset_par_iteration_value;
        smooth_mode = par_smooth_tubes_colouring_mode;
        cyl_mode = par_cylinder_colouring_mode;
        radius = par_radius_cylinder;
        drawing_mode = knot_drawing_mode;
        date = file_creation_date;
        fraction[0] = rational_knot_value[0], fraction[1] = rational_knot_value[1];
        triads = triad_kounter;
        atgcs = atgc_kounter;
    }
    // The counts and records have to be back before the numbering is rebuilt at the end.
    // last_file_loaded is not part of the copy; load_link_from_file decides what becomes of it.
    void restore() const {
        number_of_beads = beads;
        number_of_components = comps;
        if (!loc.empty()) {
            std::copy(loc.begin(), loc.end(), &location[0][0]);
            std::copy(vel.begin(), vel.end(), &velocity[0][0]);
            std::copy(masses.begin(), masses.end(), mass);
        }
        // If there was no cluster array when the copy was taken but the load made one, there is
        // nothing to copy back, so its marks are cleared instead.
        if (had_cluster) {
            if (!cluster) allocate_cluster();
            if (cluster) std::copy(marks.begin(), marks.end(), cluster);
        } else if (cluster) {
            memset(cluster, 0, static_cast<size_t>(max_number_beads));
        }
        std::copy(records.begin(), records.end(), links);
        free(knot_name);
        knot_name = name ? strdup(name->c_str()) : nullptr;
        metasClassic = metas;
        number_identity_clusters = clusters;
        std::copy(holders.begin(), holders.end(), tangleholder);
        number_of_tangle_holders = nholders;
        memcpy(rotL, view, sizeof view);
        par_vscale = vscale;
        par_xtrans = trans[0], par_ytrans = trans[1], par_ztrans = trans[2];
        rmasses_set_to_1 = rmasses1;
        reset_par_iteration_value = iteration_value;
        par_smooth_tubes_colouring_mode = smooth_mode;
        par_cylinder_colouring_mode = cyl_mode;
        par_radius_cylinder = radius;
        knot_drawing_mode = drawing_mode;
        file_creation_date = date;
        rational_knot_value[0] = fraction[0], rational_knot_value[1] = fraction[1];
        triad_kounter = triads;
        atgc_kounter = atgcs;
        // The next and previous tables are not in the copy, so they are worked out again from the
        // restored records, except in graph mode.
        if (!par_graph_mode) fix_next_prev_numbering();
        par_dirty = 1;
    }

private:
    int beads = 0, comps = 0;
    std::vector<double> loc, vel, masses;
    bool had_cluster = false;
    std::vector<signed char> marks;
    std::vector<FilamentC> records;
    // Empty optional for a knot without a name, which is not the same as a name of no characters.
    std::optional<std::string> name;
    Dictionary metas;
    int clusters = 0;
    std::vector<TangleHolder> holders;
    int nholders = 0;
    double view[16];
    double vscale = 1, trans[3] = {0, 0, 0};
    int rmasses1 = 1, iteration_value = 0, smooth_mode = 0, cyl_mode = 0;
    double radius = 0;
    int drawing_mode = 0;
    int32_t date = 0;
    int fraction[2] = {0, 0};
    int triads = 0, atgcs = 0;
};

// names beginning with one of these name snapshots of the in-memory store
bool names_snapshot(const char* name) {
    // A dot counts only if no second dot follows, so "../a.k" stays a path while ".a" is a
    // snapshot name. The caller strips the first character: "|.r" looks up ".r".
    return name[0] == '-' || name[0] == '\\' || name[0] == '|' || (name[0] == '.' && name[1] != '.');
}

// The old string is freed before the new one is copied, so name must not be last_file_loaded
// itself. Null clears the record.
void set_last_file_loaded(const char* name) {
    free(last_file_loaded);
    last_file_loaded = name ? strdup(name) : nullptr;
}

// one-component sum of the two components of a combined load
void one_component_sum() {
    shift_beads(0, 0, "maxx", 2);
    shift_beads(0, 1, "minx", 2);
    for (int c = 0; c < 2; c++) {
        const double target = c == 0 ? -1 : 1;
        const double* p = location[links[c].first];
        // The move is worked out before the loop because p points into the array being changed.
        // For component 0 with its first bead at (4, 2, 0) it is (-5, -2, 0), which brings that
        // bead to (-1, 0, 0).
        const double v[3] = {target - p[0], -p[1], -p[2]};
        for (int b = links[c].first; b <= links[c].last; b++)
            for (int k = 0; k < 3; k++) location[b][k] += v[k];
    }
    // The first steps of the two components should run opposite ways in y. A positive product
    // means they agree, and the second component is then turned round.
    const double dy0 = location[next_bead[links[0].first]][1] - location[links[0].first][1];
    const double dy1 = location[next_bead[links[1].first]][1] - location[links[1].first][1];
    if (dy0 * dy1 > 0) reverse_beads("", 1, 1);
    // The beads of the two components follow each other in the arrays, so stretching the first
    // record to the last bead makes them one component.
    number_of_components = 1;
    links[0].last = number_of_beads - 1;
    fix_next_prev_numbering();
    centre_link();
}

// the engine after the private copy was taken; any 0 return is put right by the caller
int load_engine(const char* option_or_file, const char* file_word, int count) {
    if (count == 0) {
        usage(load_usage);
        return 0;
    }
    preLoad();
    if (par_save_format == 11) {
        complain("sformat 11 is obsolete, use something like `load |tmp'");
        return 1;
    }
    bool combining = false, osum = false;
    const char* given;
    if (count == 1) {
        given = option_or_file;
    } else if (count == 2) {
        if (scom(option_or_file, "combine") || strcmp(option_or_file, "comb") == 0) {
            combining = true;
        } else if (scom(option_or_file, "osum")) {
            combining = osum = true;
        } else {
            complain("!unknown option `%s' (2)", option_or_file);
            return 0;
        }
        given = file_word;
    } else {
        complain("!bad number (%d) of arguments", count);
        return 0;
    }
    // The extra 300 bytes leave room for a folder or a dated prefix in front of the typed word.
    char name[command_word_size + 300];
    snprintf(name, sizeof name, "%s", given);
    bool escaped = false;
    // A doubled minus asks for a real file whose name begins with a minus: "--a" becomes "-a" and
    // the snapshot test is skipped. Moving strlen(name) bytes from the second character on takes
    // the ending zero along.
    if (name[0] == '-' && name[1] == '-') {
        memmove(name, name + 1, strlen(name));
        escaped = true;
    }
    // A snapshot load ends here, so it takes no undo snapshot and goes through none of the
    // fitting, colouring and resetting below.
    if (!escaped && internalEnabled && names_snapshot(name)) return loadInternally(name + 1, combining, true, false);
    if (!escaped && name[0] == '&' && !convert_to_preferences_folder(name, sizeof name)) return 0;
    // This must come before the counts are zeroed, because a snapshot is built from the arrays as
    // they stand.
    saveForUndo();
    // "*" and "*l" stand for the last file loaded, "*s" for the last one saved, and "*s3" looks
    // back 3 saves. Other names that begin with a star go on unchanged.
    if (name[0] == '*') {
        if (name[1] == 0 || (name[1] == 'l' && name[2] == 0)) {
            if (!last_file_loaded) {
                complain("!no last file loaded");
                return 0;
            }
            snprintf(name, sizeof name, "%s", last_file_loaded);
        } else if (name[1] == 's' && name[2] == 0) {
            if (!last_file_saved) {
                complain("!no last file saved");
                return 0;
            }
            snprintf(name, sizeof name, "%s", last_file_saved);
        } else if (name[1] == 's' && name[3] == 0) {
            if (!isdigit(static_cast<unsigned char>(name[2]))) {
                complain("!bad usage");
                return 0;
            }
            const int d = name[2] - '0';
            const std::string found = lookbackFile(d);
            if (found.empty()) {
                complain("!nothing found looking back %d saves", d);
                return 0;
            }
            snprintf(name, sizeof name, "%s", found.c_str());
        }
    }
    // A slash with up to three characters after it is short for a dated file: "/ab" becomes the
    // dated prefix, "ab" and ".k", and a lone slash takes the last dated name. Longer names stay
    // ordinary paths.
    if (name[0] == '/' && strlen(name) <= 4) {
        const std::string dated = name[1] ? dated_prefix() + (name + 1) + ".k" : last_dated_name() + ".k";
        snprintf(name, sizeof name, "%s", dated.c_str());
    }
    if (par_memolast) set_last_file_loaded(name);
    // a load in the file's own command lines sets or clears the last name; this load is the last one
    const std::string own_name = name;
    bool reflected = false;
    const size_t length = strlen(name);
    // A star at the end asks for the mirror image: "a.k*" opens "a.k" and reflects it in z after
    // reading. own_name was copied with its star, so loading the last file again reflects it too.
    if (length > 1 && name[length - 1] == '*') {
        name[length - 1] = 0;
        reflected = true;
    }
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return 0;
    if (knot_drawing_mode == 0x800) {
        par_radius_cylinder = par_radius_cylinder_thin;
        knot_drawing_mode = 0x12;
    }
    squish_worms(0, 0);
    if (!combining) clear_triads_and_sequences();
    blockInit();
    // With zero counts the readers write from the start of the arrays; a combined load keeps the
    // counts and appends. The bead offset is taken after this line, so it is 0 for a plain load
    // and 40 when 40 beads stay.
    if (!combining) number_of_tangle_holders = number_identity_clusters = number_of_components = number_of_beads = 0;
    tangle_holder_bead_offset = number_of_beads;

    char head[13] = {};
    if (fread(head, 1, 4, f) == 4) {
        // Content decides here, not the name. These two readers get the file's name, so the open
        // file is closed first, and their result is returned without the steps that follow a
        // normal read.
        if (memcmp(head, "Yrda", 4) == 0) {
            fclose(f);
            return yrda_file_reader ? yrda_file_reader(name) : 0;
        }
        bool letters = true;
        // strchr also finds the zero that ends its string, so a zero byte in the file needs the
        // extra test on head[k].
        for (int k = 0; k < 4; k++) letters = letters && strchr("neswudNESWUD", head[k]) && head[k];
        if (letters) {
            fclose(f);
            return newsud_file_reader ? newsud_file_reader(name) : 0;
        }
    }
    rewind(f);
    int ok;
    // Plain text must hold twelve bytes as well, so a shorter file is refused before the readers
    // below see it.
    if (fread(head, 1, 12, f) != 12) {
        complain("!error reading file header from `%s'", name);
        fclose(f);
        return 0;
    }
    if (memcmp(head, native_magic, 12) == 0) {
        rewind(f);
        ok = readNodariumNativeFormat(f);
    } else {
        if (par_verbose >= 2) output_it("Loading ascii coord data.\n");
        rewind(f);
        // For this format the ending of the name decides. The result is returned at once, without
        // fitting, colouring or the new-knot reset.
        if (ends_in(".afm", name)) {
            fclose(f);
            if (!afm_load(0, 0, name, 0, 0, 1)) return 0;
            // a height grid is drawn as points (the style of "mode p")
            knot_drawing_mode = 0x20;
            par_dirty = 1;
            return 1;
        }
        ok = load_raw_coords(f);
    }
    fclose(f);
    // Old beads may be overwritten by now. Returning 0 is enough, because the caller puts its copy
    // back.
    if (!ok || null_component()) {
        complain("!aborting load");
        return 0;
    }
    if (par_memolast) set_last_file_loaded(own_name.c_str());
    if (osum && number_of_components > 1) {
        if (number_of_components == 2)
            one_component_sum();
        else
            complain("!direct sum not implemented for links yet!");
    }
    timer_last_time_loaded = elapsed_T();
    if (par_verbose && par_memolast && last_file_loaded) {
        const char* what = number_of_components == 1 ? "knot" : number_of_components > 1 ? "link" : "";
        std::string line = std::string(what) + " loaded from `" + last_file_loaded + "'";
        if (reflected) line += std::string(" (actually, `") + name + "' reflected in z-direction)";
        output_long_text(line + "\n");
    }
    knot_is_named = 0;
    // Reflection comes before fitting and centring so that both work on the final shape.
    if (reflected) reflect_link("z", 0, "", 1);
    if (recording_data && last_file_loaded) data_record('f', last_file_loaded);
    if (par_autofit) fit_link(par_autofit_size, 1);
    if (par_autofit_centre) centre_link();
    postLoad();
    if (par_autofit_twist) {
        if (twist_fixer) twist_fixer(par_twist_default, 1);
    } else {
        // A twist seen in the file stays in force; otherwise angle and flag are cleared, so that
        // none carries over from the knot before.
        if (native_twist_seen) {
            par_individual_twist = 1;
        } else {
            par_twisting_angle = 0;
            par_individual_twist = 0;
        }
    }
    if (number_of_tangle_holders > 0) normalize_all_tangle_holders(0);
    // The new-knot reset zeroes rational_knot_value, so the file's fraction is stored only after
    // it. A second number of 0, as preLoad leaves it, means that the file gave no fraction.
    const int fraction[2] = {native_fraction[0], native_fraction[1]};
    reset_stuff_for_new_knot();
    if (knot_name && par_verbose) output_long_text(std::string(knot_name) + "\n");
    if (fraction[1] != 0) {
        rational_knot_value[0] = fraction[0];
        rational_knot_value[1] = fraction[1];
        snprintf(output_buffer, sizeof output_buffer, "Rational knot with fraction %d/%d.\n", fraction[0],
                 fraction[1]);
        output_it(output_buffer);
    }
    return 1;
}

// the first line of a raw-coordinate file, with the separators of the format made blanks
void blank_separators(char* line) {
    // Coordinate lines go through this too: "(1,2,3)" becomes " 1 2 3 ", which sscanf can split.
    // Line ends stay.
    for (char* p = line; *p; p++)
        if (strchr("\t(),<>[]{}", *p)) *p = ' ';
}

// a digit comes before any letter, "%" or the end of the line
bool is_data_line(const char* line) {
    // "-1.5 0 2" is data, since the minus is passed over and a digit follows; "% 12" and "Comp 2"
    // are not, because the percent sign or a letter comes first. A blank line is not data either.
    for (const char* p = line; *p; p++) {
        if (isdigit(static_cast<unsigned char>(*p))) return true;
        if (isalpha(static_cast<unsigned char>(*p)) || *p == '%') return false;
    }
    return false;
}

// the next line of a VECT file that holds a digit before a "#" or the line end, tabs made blanks
bool get_line_VECT_file(char* buffer, int size, FILE* f) {
    while (fgets(buffer, size, f)) {
        // The line is cut at the hash sign before digits are looked for, so "5 # beads" leaves "5
        // " while "# 5" leaves nothing and is passed over.
        buffer[strcspn(buffer, "#\r\n")] = 0;
        for (char* p = buffer; *p; p++)
            if (*p == '\t') *p = ' ';
        for (const char* p = buffer; *p; p++)
            if (isdigit(static_cast<unsigned char>(*p))) return true;
    }
    return false;
}

// reads count integers from the text into values; false when one is missing
bool read_integers(const char* text, int count, std::vector<int>& values) {
    values.clear();
    const char* p = text;
    for (int k = 0; k < count; k++) {
        char* end;
        const long v = strtol(p, &end, 10);
        // strtol leaves end at p when it finds no number. Numbers beyond count are ignored.
        if (end == p) return false;
        values.push_back(static_cast<int>(v));
        p = end;
    }
    return true;
}

}  // namespace

// Makes a load all or nothing: load_engine clears the name and the counts early and may overwrite
// beads before it meets a bad line. After a failure the remembered file name is dropped, unless
// names are not being kept or the call had no arguments and only printed the usage.
int load_link_from_file(const char* option_or_file, const char* file, int count) {
    KnotState before;
    before.take();
    const int ok = load_engine(option_or_file, file, count);
    if (!ok) {
        before.restore();
        if (par_memolast && count != 0) set_last_file_loaded(nullptr);
    }
    return ok;
}

int silent_load_link_from_file(const char* option_or_file, const char* file, int count) {
    const int kept = par_silent;
    par_silent = 1;
    const int ok = load_link_from_file(option_or_file, file, count);
    par_silent = kept;
    return ok;
}

namespace {
// A zero vector is left as it is, which avoids dividing by zero.
void unit(double v[3]) {
    const double n = std::sqrt(dot(v, v));
    if (n > 0)
        for (int k = 0; k < 3; k++) v[k] /= n;
}
}  // namespace

// The smallest overhang met in a search by direct_sum_find_location. The caller sets it to a huge
// value before each search and prints it when the search fails.
double direct_sum_min_max_h = 0;

// Looks for an edge of component c that can be pushed clear of the link, brings it to the origin
// in a fixed frame and opens the component there. Side 0 searches from large x, the other side
// from small x. The snapshot ".L" must exist, because each failure reloads it, even while the
// right summand is being prepared.
int direct_sum_find_location(int c, int side) {
    const bool left = side == 0;
    auto give_up = [] {
        loadInternally(".L", false, false, false);
        return 0;
    };
    if (!links[c].closed) {
        complain("!can only do direct sum on closed components");
        return give_up();
    }
    centre_link("mass", nullptr, nullptr);
    const int first = links[c].first, last = links[c].last, n = last - first + 1;
    double centroid[3] = {0, 0, 0};
    for (int b = first; b <= last; b++)
        for (int k = 0; k < 3; k++) centroid[k] += location[b][k] / n;
    int start = first;
    double best = location[first][0] + (left ? -102.2 : 102.2);
    for (int b = first; b <= last; b++) {
        const double x = 0.5 * (location[b][0] + location[next_bead[b]][0]);
        if (left ? x > best : x < best) best = x, start = b;
    }
    int p = start, q = next_bead[start];
    double d[3];
    bool placed = false;
    // Goes round the ring from the edge farthest out in x; n + 2 tries are enough to meet each
    // edge.
    for (int tries = 0; tries < n + 2 && !placed; tries++, p = next_bead[p]) {
        q = next_bead[p];
        for (int k = 0; k < 3; k++) d[k] = 0.5 * (location[p][k] + location[q][k]) - centroid[k];
        unit(d);
        const double h = std::max(dot(location[p], d), dot(location[q], d));
        double e = 0;
        // e tells how far the farthest bead of the whole link reaches past the edge along d. With
        // the edge's outer end at 5 and a bead at 5.6 it is 0.6, which passes; above 1.02 the next
        // edge is tried.
        for (int r = 0; r < number_of_beads; r++) e = std::max(e, dot(location[r], d) - h);
        direct_sum_min_max_h = std::min(direct_sum_min_max_h, e);
        if (e > 1.02) continue;
        // The push puts the edge's outer end 4 par_close beyond the farthest bead.
        for (int k = 0; k < 3; k++) {
            location[p][k] += (e + 4 * par_close) * d[k];
            location[q][k] += (e + 4 * par_close) * d[k];
        }
        placed = true;
        // Leaving here skips the loop's own step, so p and q still name the chosen edge.
        break;
    }
    if (!placed) return give_up();
    // The two sides use opposite ends of the edge and opposite signs for its directions, so that
    // the summands face each other across the origin.
    const int origin = left ? p : q;
    const double shift[3] = {-location[origin][0], -location[origin][1], -location[origin][2]};
    translate_link(shift);
    double u[3], v[3], w[3];
    for (int k = 0; k < 3; k++) {
        u[k] = left ? location[p][k] - location[q][k] : location[q][k] - location[p][k];
        v[k] = left ? d[k] : -d[k];
    }
    unit(u);
    // The push direction need not be square to the edge. Taking w = v × u and then v = u × w keeps
    // u and leaves only the part of v at right angles to it.
    cross(w, v, u);
    unit(w);
    cross(v, u, w);
    for (int b = 0; b < number_of_beads; b++) {
        double r[3];
        change_coord_system_inv(r, location[b], v, u, w);
        memcpy(location[b], r, sizeof r);
    }
    // Clearing the closed flag opens the ring between its last and first bead, so the numbering is
    // first shifted to bring that gap to the chosen edge. For p = first + 4 the shift is -5.
    shift_beads(first - p - 1, c, "", 2);
    links[c].closed = 0;
    return 1;
}

// Works through four snapshots: ".L" is the knot as it was, ".l" the prepared left summand, ".R"
// the second knot as loaded and ".r" its prepared form. At the end ".l" is reloaded, ".r" is
// combined with it and the two are joined. A negative component number picks one at random.
int direct_sum_links(const char* file, int a, int b, int count) {
    if (count < 1) {
        complain("!needs something to sum");
        return 0;
    }
    if (number_of_components < 1) return load_link_from_file(file, "", 1);
    if (a < 0) a = rand_integer(0, number_of_components);
    if (a >= number_of_components) {
        complain("!bad value of %d for component number", a);
        return 0;
    }
    saveInternally(".L");
    direct_sum_min_max_h = 1e19;
    // The search has already put ".L" back when it fails, so only the message is left to do.
    if (!direct_sum_find_location(a, 0)) {
        complain("!direct sum fails with a minmaxh of %f for left summand", direct_sum_min_max_h);
        return 0;
    }
    saveInternally(".l");
    const int left_components = number_of_components;
    // A failed load brings back the left summand, which is already moved and opened, so the
    // untouched knot has to come from ".L".
    if (!load_link_from_file(file, "", 1)) {
        loadInternally(".L", false, false, false);
        return 0;
    }
    if (b < 0) b = rand_integer(0, number_of_components);
    if (b >= number_of_components) {
        complain("!bad value of %d for component number", b);
        loadInternally(".L", false, false, false);
        return 0;
    }
    saveInternally(".R");
    direct_sum_min_max_h = 1e18;
    if (!direct_sum_find_location(b, 1)) {
        complain("!direct sum fails with a minmaxh of %f for right summand", direct_sum_min_max_h);
        return 0;
    }
    saveInternally(".r");
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer,
                 "direct sum of component #%d in first link to component #%d in second link\n", a, b);
        output_it(output_buffer);
    }
    loadInternally(".l", false, false, false);
    const bool kept_internal = internalEnabled;
    // "|.r" reaches the store only while this flag is set, so it is raised for the one call and
    // then put back.
    internalEnabled = true;
    load_link_from_file("comb", "|.r", 2);
    internalEnabled = kept_internal;
    // Combining appends components: with 2 on the left, component 1 of the second knot becomes
    // number 3.
    const int right = b + left_components;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Join %d and %d\n", a, right);
        output_it(output_buffer);
    }
    // The join ties one pair of ends; the closed flag set below ties the other.
    join_components_at_beads(links[a].first, links[right].last, 2);
    links[a].closed = 1;
    centre_link();
    if (par_autocolour_upon_loading)
        autocolour_it();
    else
        set_component_colours(0);
    par_ncomps = number_of_components;
    return 1;
}

// A letter's weight is the total over its count, so rare letters take longer steps: 100 of 400
// gives 4 and 50 of 400 gives 8. Count times weight is then the same for the letters present. A
// count of 0 gives 1 and avoids a division by zero.
void set_fa_weights(int total, const int counts[4]) {
    output_it("Weights: ");
    for (int k = 0; k < 4; k++) {
        fa_weight[k] = counts[k] > 0 ? static_cast<double>(total) / counts[k] : 1.0;
        snprintf(output_buffer, sizeof output_buffer, "%d %f  ", counts[k], fa_weight[k]);
        output_it(output_buffer);
    }
    output_it("\n");
}

int fa_load(const char* file, int* ints, int npar) {
    FILE* f;
    if (!open_file(file, "r", &f)) return 0;
    // The numbers start at index 2, after the two words: the sampling interval, the most letters
    // to read, then the four letter counts. A missing or non-positive interval or limit takes its
    // default.
    const int every = npar >= 3 && ints[2] > 0 ? ints[2] : 102200;
    const int most = npar >= 4 && ints[3] > 0 ? ints[3] : 1000000000;
    const bool weights_given = npar == 8;
    int total = 1000000000;
    if (weights_given) {
        output_it("Setting weights.\n");
        const int counts[4] = {ints[4], ints[5], ints[6], ints[7]};
        total = counts[0] + counts[1] + counts[2] + counts[3];
        set_fa_weights(total, counts);
    } else {
        output_it("Using weights previously set.\n");
    }
    static bool steps_shown = false;
    if (!steps_shown) {
        steps_shown = true;
        double sum[3] = {0, 0, 0};
        for (int k = 0; k < 4; k++) {
            printf("fa %d: %f\n", k, std::sqrt(fa_jump[k][0] * fa_jump[k][0] + fa_jump[k][1] * fa_jump[k][1] +
                                               fa_jump[k][2] * fa_jump[k][2]));
            for (int a = 0; a < 3; a++) sum[a] += fa_jump[k][a];
        }
        printf("fa: %f %f %f \n", sum[0], sum[1], sum[2]);
        fflush(stdout);
    }
    double centre[3] = {0, 0, 0};
    // The mean weighted step, which is zero when the four weights are equal.
    for (int k = 0; k < 4; k++)
        for (int a = 0; a < 3; a++) centre[a] += 0.25 * fa_weight[k] * fa_jump[k][a];
    snprintf(output_buffer, sizeof output_buffer, "centre check: %f %f %f \n", centre[0], centre[1], centre[2]);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer,
             "Reading data, sampling every %d letters to a maximum of %d letters.\n", every, most);
    output_it(output_buffer);
    number_of_beads = number_of_components = 0;
    double at[3] = {0, 0, 0};
    int counts[4] = {0, 0, 0, 0};
    int letters = 0;
    // At least 1, because a small total would otherwise give a remainder by zero in the loop.
    const int progress_every = std::max(1, total / 102);
    bool ended = false;
    for (int c; letters < most && (c = getc(f)) != EOF;) {
        // Both cases of a letter count, and other characters are skipped. A zero byte matches the
        // end of the search string, hence the test on *found.
        const char* found = strchr("acgt", tolower(c));
        if (!found || !*found) continue;
        const int k = static_cast<int>(found - "acgt");
        for (int a = 0; a < 3; a++) at[a] += fa_weight[k] * fa_jump[k][a];
        counts[k]++;
        // The first letter is sampled and then one in every; with 1000 these are letters 0, 1000,
        // 2000 and so on. The position stored already includes the step for that letter.
        if (letters % every == 0) {
            if (number_of_beads >= max_number_beads) {
                complain("!Too many beads.");
                ended = true;
                break;
            }
            for (int a = 0; a < 3; a++) location[number_of_beads][a] = at[a];
            number_of_beads++;
        }
        letters++;
        if (letters % progress_every == 0) show_progress(letters, total);
    }
    if (!ended && feof(f)) output_it("End of data reached.\n");
    fclose(f);
    // A given limit switches this check off, since reading may then stop before the end.
    if (!(npar >= 4 && ints[3] > 0) && letters != total) {
        snprintf(oi_comment, sizeof oi_comment, "!Warning: number read (%d) does not equal number expected (%d).",
                 letters, total);
        complain(oi_comment);
    }
    // Without given counts, one pass counts the letters and a second load of the same file can use
    // the weights found here.
    if (!weights_given) {
        output_it("Setting weights for next load.\n");
        set_fa_weights(letters, counts);
    }
    if (number_of_beads > 0) {
        number_of_components = 1;
        links[0].first = 0;
        links[0].last = number_of_beads - 1;
        links[0].closed = 0;
        fix_next_prev_numbering();
        // "translate to 0 0 0": the first bead to the origin
        translate_link(0.0, 0.0, 0.0, 0.0, "to", 0, "", 0, "", 4);
    }
    par_location_dirty = 1;
    par_dirty = 1;
    return 1;
}

// npar counts both words and numbers, so numbers after two words start at ints[2]. "sum" without a
// file gives direct_sum_links a count of 0, which it refuses.
int load_link_from_file2(const char* word1, const char* word2, int* ints, int npar) {
    if (npar >= 1 && strcmp(word1, "sum") == 0) {
        int a = npar >= 3 ? ints[2] : 0, b = npar >= 4 ? ints[3] : 0;
        // with one number after the file it names the component of whichever knot has several
        if (npar == 3 && number_of_components == 1) b = a, a = 0;
        return direct_sum_links(word2, a, b, npar - 1);
    }
    if (npar >= 2 && scom(word1, "chrom") && ends_in(".fa", word2)) return fa_load(word2, ints, npar);
    if (npar >= 3) {
        complain("!bad number (%d) of arguments", npar);
        return 0;
    }
    return load_link_from_file(word1, word2, npar);
}

// False means the word was not "internal" and nothing was done. Two arguments set the switch;
// otherwise its state is only printed.
bool save_load_internal(const char* word, int value, int npar) {
    if (strcmp(word, "internal") != 0) return false;
    if (npar == 2) internalEnabled = value != 0;
    output_it("saving / loading internal is ");
    output_it(internalEnabled ? "enabled\n" : "disabled\n");
    return true;
}

bool null_component() {
    for (int c = 0; c < number_of_components; c++)
        if (links[c].last < links[c].first) {
            complain("!null component found (no beads)");
            return true;
        }
    return false;
}

// Clears what a reader may fill in, so that a file without a name, fraction, twist or iteration
// count does not inherit the last knot's. It frees the old name, so the state has to be copied
// beforehand.
void preLoad() {
    native_twist_seen = false;
    native_fraction[0] = native_fraction[1] = 0;
    triad_kounter = atgc_kounter = 0;
    free(knot_name);
    knot_name = nullptr;
    resetMetas();
    reset_par_iteration_value = 0;
}

void postLoad() {
    if (keep_colours_after_load) return;
    if (!par_autocolour_upon_loading) {
        set_component_colours(0);
        return;
    }
    if (number_of_components > 0) autocolour_it();
}

bool convert_to_preferences_folder(char* name, size_t size) {
    if (name[0] != '&') return true;
    if (!preferences_folder) {
        complain("!prefences folder not set");
        return false;
    }
    if (name[1] == 0) {
        complain("!no file name given");
        return false;
    }
    // Copied first, because snprintf must not read from the buffer it writes to. "&a.k" becomes
    // the folder, a slash and "a.k".
    const std::string rest = name + 1;
    snprintf(name, size, "%s/%s", preferences_folder, rest.c_str());
    return true;
}

// Reads one bead per line, with or without a bead count on the first line, and passes VECT files
// on. Lines without data separate components. The global counts change only at the end, after the
// whole file has been accepted.
int load_raw_coords(FILE* f) {
    constexpr int line_size = 204;
    char line[line_size];
    if (!fgets(line, line_size, f)) return 0;
    if (strncmp(line, "VECT", 4) == 0) return load_VECT_file(f);
    blank_separators(line);
    int expected = -1;
    std::string count_given;  // the count as the file wrote it, for the warning
    {
        const char* p = line + strspn(line, " \r\n");
        const char* q = p + strspn(p, "0123456789");
        // Only a lone whole number is a count: "12" is one, "1 2 3" is not. In the second case the
        // file is rewound and the line is read again as data.
        if (q > p && q[strspn(q, " \r\n")] == 0) {
            count_given.assign(p, static_cast<size_t>(q - p));
            // The cap makes a huge number fit an int; the warning prints the digits as the file
            // gave them.
            expected = static_cast<int>(std::min(strtol(p, nullptr, 10), 2000000000L));
            if (expected <= 1) {
                complain("!bad value (%d) for number of vertices in file", expected);
                return 0;
            }
        } else {
            rewind(f);
        }
    }
    const int first_new_component = number_of_components;
    int beads = number_of_beads, comps = number_of_components;
    bool open_mark = false, in_component = false;
    int line_number = expected >= 0 ? 1 : 0;
    int read = 0;
    while ((expected < 0 || read < expected) && fgets(line, line_size, f)) {
        line_number++;
        blank_separators(line);
        if (is_data_line(line)) {
            // A component starts at its first data line, not at the separator, so several blank
            // lines in a row make no empty components.
            if (!in_component) {
                if (comps + 1 >= max_number_components - 2) {
                    complain("!too many components (%d)", comps);
                    return 0;
                }
                links[comps].first = beads;
                links[comps].last = beads - 1;
                links[comps].flags = 0;
                links[comps].name[0] = 0;
                comps++;
                in_component = true;
            }
            double p[3];
            if (sscanf(line, "%lf %lf %lf", &p[0], &p[1], &p[2]) != 3) {
                complain("!file has deeply inappropriate data on line #%d, expecting three numbers", line_number);
                return 0;
            }
            if (beads >= max_number_beads) {
                complain("!too many beads (%d) in file", beads);
                return 0;
            }
            for (int k = 0; k < 3; k++) location[beads][k] = p[k];
            links[comps - 1].last = beads;
            // The mark lasts until a "Comp" line or a "% closed" line changes it, so one "% open"
            // can cover several components.
            links[comps - 1].closed = !open_mark;
            beads++;
            read++;
            continue;
        }
        in_component = false;
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.compare(0, 4, "Comp") == 0) {
            output_long_text(text + "\n");
            std::string tail = text.size() >= 4 ? text.substr(text.size() - 4) : "";
            for (char& ch : tail) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
            // Only the last four letters count, in either case; a "Comp" line that does not end in
            // "open" makes the next component closed.
            open_mark = tail == "open";
        } else if (text.compare(0, 6, "% open") == 0) {
            open_mark = true;
        } else if (text.compare(0, 8, "% closed") == 0) {
            open_mark = false;
        } else if (text.compare(0, 10, "% cyl-rad ") == 0) {
            par_radius_cylinder = atof(text.c_str() + 10);
        }
    }
    // A wrong count is only a warning: with 100 announced and 98 found, the 98 beads are kept.
    if (expected >= 0 && read != expected) {
        snprintf(oi_comment, sizeof oi_comment, "!warning: read %d beads, expected %s", read, count_given.c_str());
        complain(oi_comment);
    }
    if (beads == number_of_beads) return 0;
    for (int c = first_new_component; c < comps; c++) links[c].first = c == 0 ? 0 : links[c - 1].last + 1;
    number_of_beads = beads;
    number_of_components = comps;
    fix_next_prev_numbering();
    timer_last_time_loaded = elapsed_T();
    return 1;
}

// Reads the three sizes, the bead count of each component, the colour count of each, then
// coordinates and colours. Global counts are raised last, so a combined load is checked against
// the room left after the beads already there.
int load_VECT_file(FILE* f) {
    char line[204];
    std::vector<int> v;
    if (!get_line_VECT_file(line, sizeof line, f) || !read_integers(line, 3, v)) {
        complain("!detestable value of %d for number of components", 0);
        return 0;
    }
    const int P = v[0], V = v[1], C = v[2];
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "VECT %d %d %d\n", P, V, C);
        output_it(output_buffer);
    }
    if (P < 1 || P > max_number_components - number_of_components) {
        complain("!detestable value of %d for number of components", P);
        return 0;
    }
    if (V < 1 || V > max_number_beads - number_of_beads) {
        complain("!ridiculous value of %d for number of vertices", V);
        return 0;
    }
    if (C > V) {
        complain("!appalling value of %d for number of colours", C);
        return 0;
    }
    // Allows ten characters for each component's number, and no less than the length of an
    // ordinary line.
    std::vector<char> buffer(static_cast<size_t>(std::max(10 * P, 204)));
    const int size = static_cast<int>(buffer.size());
    std::vector<int> counts, colours;
    if (!get_line_VECT_file(buffer.data(), size, f) || !read_integers(buffer.data(), P, counts)) {
        complain("!error reading number of beads in component");
        return 0;
    }
    long total = 0;
    for (int k = 0; k < P; k++) {
        if (counts[k] == 0) {
            complain("!can't have 0 beads in component");
            return 0;
        }
        // The sign of a count only tells closed from open, so sizes add up without it: 5 and -7
        // need room for 12 beads.
        total += std::labs(counts[k]);
    }
    if (total > max_number_beads - number_of_beads) {
        complain("!ridiculous value of %d for number of vertices", static_cast<int>(std::min(total, 2000000000L)));
        return 0;
    }
    if (!get_line_VECT_file(buffer.data(), size, f) || !read_integers(buffer.data(), P, colours)) {
        complain("!error reading number of colours in component");
        return 0;
    }
    for (int k = 0; k < P; k++) {
        // A colour for each bead is turned into no colour of its own, with a message; another
        // number above 1 ends the load.
        if (colours[k] == std::abs(counts[k]) && colours[k] > 1) {
            complain("multiple colours per component not supported");
            colours[k] = 0;
        } else if (colours[k] > 1) {
            complain("!hideous value of %d seen for number of colours", colours[k]);
            return 0;
        }
    }
    int bead = number_of_beads;
    for (int k = 0; k < P; k++) {
        FilamentC& l = links[number_of_components + k];
        l.first = bead;
        // A negative count marks a closed component: -7 is a ring of 7 beads, 7 an open chain.
        l.closed = counts[k] < 0;
        l.flags = 0;
        l.name[0] = 0;
        for (int i = 0; i < std::abs(counts[k]); i++, bead++) {
            double p[3];
            if (!get_line_VECT_file(line, sizeof line, f) || sscanf(line, "%lf %lf %lf", &p[0], &p[1], &p[2]) != 3) {
                complain("!error reading coordinate line, expecting three numbers");
                return 0;
            }
            for (int a = 0; a < 3; a++) location[bead][a] = p[a];
        }
        l.last = bead - 1;
    }
    if (C != 0) {
        // A component without a colour takes the one before it, and grey if none has come yet.
        // Colour counts 1, 0 give both components the first colour.
        double previous[3] = {0.6, 0.6, 0.6};
        for (int k = 0; k < P; k++) {
            FilamentC& l = links[number_of_components + k];
            if (colours[k] == 1) {
                if (!get_line_VECT_file(line, sizeof line, f)) {
                    complain("!error reading colour line, possible end of file");
                    return 0;
                }
                double rgba[4];
                if (sscanf(line, "%lf %lf %lf %lf", &rgba[0], &rgba[1], &rgba[2], &rgba[3]) != 4) {
                    complain("!error reading colour line, expecting four numbers");
                    return 0;
                }
                for (int a = 0; a < 3; a++) {
                    if (rgba[a] < 0 || rgba[a] > 1) complain("warning: colour value outside of acceptible range of [0, 1]");
                    previous[a] = rgba[a];
                }
            }
            for (int a = 0; a < 3; a++) l.colour[a] = previous[a];
        }
    }
    keep_colours_after_load = C != 0;
    number_of_beads = bead;
    number_of_components += P;
    fix_next_prev_numbering();
    return 1;
}

// getc returns bytes as 0 to 255, so 128 and above are the ones outside ASCII. Positions are
// counted from 0.
void report_non_ascii_characters(const char* file) {
    FILE* f;
    if (!open_file(file, "r", &f)) return;
    int found = 0, all = 0;
    for (int c; (c = getc(f)) != EOF; all++)
        if (c >= 128) {
            printf("non-ascii character %d found at position %d\n", c, all);
            found++;
        }
    fclose(f);
    printf("%d of %d found\n", found, all);
    fflush(stdout);
}
