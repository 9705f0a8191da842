// clusters.cpp — identity clusters and the glue command.
#include "model/clusters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "model/graph.h"
#include "model/internal_knots.h"

namespace {

// gluing refusals are shown only while verbose, so that the automatic form can try freely
int refuse(const char* text) {
    if (par_verbose) complain(text);
    return 0;
}

// The count decides as well as the pointer: "initialize" only zeroes the count, so an array with
// stale marks can still be there and must not be read.
bool clusters_exist() { return number_identity_clusters > 0 && cluster; }

// Pulls each cluster back to one point after its beads have drifted apart. The lowest-numbered
// member keeps its position and the later ones are copied onto it. Negative marks belong to mere
// neighbours, so those beads are left where they are.
void fix_clusters() {
    if (!clusters_exist()) return;
    for (int b = 0; b < number_of_beads; b++) {
        if (cluster[b] <= 0) continue;
        for (int other = b + 1; other < number_of_beads; other++)
            if (cluster[other] == cluster[b]) copy_vector(location[other], location[b]);
    }
    par_dirty = 1;
}

void list_clusters() {
    if (!clusters_exist()) return;
    // Indexed directly by cluster id, so ids must not exceed max_identity_clusters; glue_beads_aux
    // checks that limit before it hands out another.
    bool printed[max_identity_clusters + 1] = {};
    for (int b = 0; b < number_of_beads; b++) {
        const int id = cluster[b];
        if (id <= 0 || printed[id]) continue;
        printed[id] = true;
        char line[120];
        snprintf(line, sizeof line, "%f %f %f\n", location[b][0], location[b][1], location[b][2]);
        output_it(line);
    }
}

// true when a and b are the two ends of one open component
bool ends_of_one_open_component(int a, int b) {
    const FilamentC& l = links[which_component(a)];
    if (l.closed) return false;
    return (a == l.first && b == l.last) || (a == l.last && b == l.first);
}

}  // namespace

// Marks the neighbours of a glued bead; the caller passes the negated cluster id, which later bars
// those beads from being glued themselves. Needs the cluster array and the neighbour links, so it
// cannot run in graph mode.
void make_cluster_adjacents(int b, int mark) {
    const int c = which_component(b);
    const FilamentC& l = links[c];
    char line[80];
    if (par_verbose >= 2) {
        snprintf(line, sizeof line, "bead #%d in component #%d\n", b, c);
        output_it(line);
    }
    auto set = [&](int neighbour) {
        cluster[neighbour] = static_cast<signed char>(mark);
        if (par_verbose >= 2) {
            snprintf(line, sizeof line, "setting bead #%d to %d\n", neighbour, mark);
            output_it(line);
        }
    };
    // The links wrap around even on an open component, so an end bead has one false neighbour, the
    // opposite end, which must stay unmarked.
    if (l.closed || b != l.first) set(prev_bead[b]);
    if (l.closed || b != l.last) set(next_bead[b]);
}

// Returns 1 when the word was handled or the beads were glued, 0 on refusal. The checks come
// before any bead is marked or moved.
int glue_beads_aux(const char* word, int b1, int b2, int nargs) {
    if (scom(word, "initialize")) {
        // the marks stay until the next gluing makes a fresh array
        number_identity_clusters = 0;
        if (par_verbose >= 2) output_it("freeing clusters...\n");
        return 1;
    }
    if (scom(word, "show")) {
        show_identity_clusters();
        return 1;
    }
    // A negative number asks for a random bead; two picks may coincide, which the next test
    // refuses.
    if (b1 < 0) b1 = rand_integer(0, number_of_beads);
    if (b2 < 0) b2 = rand_integer(0, number_of_beads);
    if (b1 == b2 || nargs < 2 || b1 >= number_of_beads || b2 >= number_of_beads) {
        if (par_verbose) complain("!invalid arguments (2): %d %d", b1, b2);
        return 0;
    }
    // Must precede the adjacency test, because the neighbour links are null in graph mode.
    if (refuse_in_graph_mode("glue")) return 0;
    // In an open component of beads 0 to 9, next_bead[9] is 0, yet gluing 0 to 9 is allowed
    // because no segment joins them.
    if ((b1 == next_bead[b2] || b1 == prev_bead[b2]) && !ends_of_one_open_component(b1, b2))
        return refuse("!beads can't be adjacent");

    if (!clusters_exist()) {
        if (!allocate_cluster()) return 0;
        number_identity_clusters = 0;
    } else if (number_identity_clusters >= max_identity_clusters) {
        return refuse("!too many clusters");
    }
    const int m1 = cluster[b1], m2 = cluster[b2];
    if (m1 < 0 || m2 < 0) return refuse("!one of those beads is already adjacent to a cluster");
    if (m1 > 0 && m2 > 0) return refuse("!union of clusters not yet implemented");

    // An existing id is reused: marks 0 and 3 give 3. Two unmarked beads with three clusters in
    // use give 4.
    const int id = m1 > 0 ? m1 : m2 > 0 ? m2 : ++number_identity_clusters;
    cluster[b1] = cluster[b2] = static_cast<signed char>(id);
    make_cluster_adjacents(b1, -id);
    make_cluster_adjacents(b2, -id);
    copy_vector(location[b2], location[b1]);
    par_dirty = 1;
    return 1;
}

void glue_auto(const char* text) {
    const double threshold = strtod(text, nullptr);
    if (refuse_in_graph_mode("glue auto")) return;
    saveForUndo();
    const int was_verbose = par_verbose;
    // Failed tries are expected here, so refusals are silenced until the old level is restored at
    // the end.
    par_verbose = 0;
    // Compared with squared distances, strictly: threshold 0.5 gives 0.25, and ends exactly 0.5
    // apart stay unglued.
    const double limit = threshold * threshold;
    int count = 0;
    for (int i = 0; i < number_of_components; i++) {
        if (links[i].closed) continue;
        for (int j = i; j < number_of_components; j++) {
            if (links[j].closed) continue;
            struct Try {
                int a, b;
                const char* line;
            };
            // When j equals i, first-first and last-last name one bead and are refused. Once
            // first-last succeeds, both ends carry positive marks, so last-first is refused as a
            // union and the pair counts once.
            const Try tries[] = {{links[i].first, links[j].first, "glue f%d f%d\n"},
                                 {links[i].first, links[j].last, "glue f%d l%d\n"},
                                 {links[i].last, links[j].first, "glue l%d f%d\n"},
                                 {links[i].last, links[j].last, "glue l%d l%d\n"}};
            for (const Try& t : tries) {
                if (diff_distance_SQ(location[t.a], location[t.b]) >= limit) continue;
                if (!glue_beads_aux("", t.a, t.b, 2)) continue;
                char line[80];
                snprintf(line, sizeof line, t.line, i, j);
                output_it(line);
                count++;
            }
        }
    }
    char line[80];
    snprintf(line, sizeof line, "glue count was %d\n", count);
    output_it(line);
    par_verbose = was_verbose;
}

// Lists neighbours too, shown with a negative cluster number.
void show_identity_clusters() {
    if (!clusters_exist()) {
        output_it("Identity clusters not enabled.\n");
        return;
    }
    int entries = 0;
    for (int b = 0; b < number_of_beads; b++) {
        if (cluster[b] == 0) continue;
        char text[80];
        snprintf(text, sizeof text, "Bead #%d in cluster %d. ", b, cluster[b]);
        output_it(text);
        if (++entries % 4 == 0) output_it("\n");
    }
    // Ends a partly filled row; full rows of four already ended theirs.
    if (entries % 4 != 0) output_it("\n");
}

void glue_beads(const char* word1, const char* word2, int first_int, int second_int, int nargs) {
    if (strlen(word1) >= 3 && scom(word1, "fixclusters")) {
        fix_clusters();
        return;
    }
    if (strcmp(word1, "auto") == 0) {
        if (nargs != 2)
            output_it("Usage: glue auto THRESHOLD-DISTANCE\n");
        else
            glue_auto(word2);
        return;
    }
    if (strcmp(word1, "list") == 0) {
        list_clusters();
        return;
    }
    int b1 = first_int, b2 = second_int;
    // Either word can fail to give a bead index, and then nothing is glued.
    if (!get_bead_index(&b1, word1) || !get_bead_index(&b2, word2)) return;
    glue_beads_aux(word1, b1, b2, nargs);
}
