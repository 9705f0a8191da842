// knot_distance.cpp — the knot table, the one-step relation and the graph scripts.
#include "tangles/vexilon/knot_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <tuple>

#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/version.h"
#include "tangles/continued_fractions.h"
#include "tangles/vexilon/fractions.h"

namespace KnotDistance {

// Keeps a table of knots as fractions and a relation telling which pairs are one step apart, and
// writes drawing scripts for graphs of it. Main clears output and error, fills the tables on first
// use, loads the relation if none is held and hands graph requests to makeGraph, which picks the
// edges and lets write_graph turn them into script text. Script lines gather in output. errorAbort
// records a failure and also frees the relation, so the next Main call loads it again. All this
// state is global, so calls must not overlap.
FileDecoder decoder = nullptr;
std::string error;
std::vector<std::string> output;
std::string scratch_folder;
// True leaves the placing of nodes to the script's jitter and relaxation; false makes write_graph
// place the edges from coordinates computed beforehand.
bool embed_in_3D = true;

namespace {

// Slot k stands for the knot P[k]/Q[k], and the same k numbers its row and column in the relation.
// A Q of non_rational marks a knot without a fraction, and 0/0 an empty slot.
int P[table_size], Q[table_size];
bool initialised = false;
// the relation, unpacked: one int per entry, M[1504 i + j]
int* M = nullptr;
bool debug = false;
// A request for one lookup: the three-argument abcr_name sets it and the full one clears it again.
bool short_name = false;
const char* glue_word = "glue";

// Edge colours index this array, which is why makeGraph caps them at 7.
const char* const colour_names[8] = {"red", "orange", "yellow", "green", "blue", "purple", "SaddleBrown", "SlateGray"};

// ---- the name table: 1408 two-bridge classes, bucketed by (q mod p) mod 47, ended by a zero p

struct NameEntry {
    uint16_t p, q;
    uint8_t n;  // index in the knot table's naming, 0 for an unnamed knot
    uint8_t c;  // crossing number; bit 7 marks the mirror image
};
constexpr int buckets = 47;
std::vector<NameEntry> names;
// The place in names where a bucket begins; an empty bucket shares its start with the one after
// it.
int bucket_start[buckets];

struct Class {
    int c, p, q;
};

// every class of b(p, q), p odd, crossing number at most 13, stored with the larger of q and q^-1 mod p,
// ordered by crossing number, p, q
const std::vector<Class>& two_bridge_classes() {
    // Built on the first call and kept, since the slot table and the name table both walk this
    // same list.
    static std::vector<Class> classes;
    if (!classes.empty()) return classes;
    classes.push_back({0, 1, 1});
    // An even p would be a link of two components. 377 is the largest p that 13 crossings allow:
    // thirteen partial quotients of 1 make 377/233.
    for (int p = 3; p <= 377; p += 2)
        for (int q = 1; q < p; q++) {
            if (std::gcd(p, q) != 1) continue;
            const int c = crossing_number(p, q);
            if (c > 13) continue;
            const int inverse = static_cast<int>(Vexilon::BinversemodA(q, p));
            // q and its inverse give the same knot, so one of them is kept: for p = 7, 4 and 2 are
            // inverse, 4 stays and 2 is skipped.
            if (std::max(q, inverse) != q) continue;
            classes.push_back({c, p, q});
        }
    // init_globals2 hands out slots in this order, and the relation is indexed by slot. Another
    // order would attach the relation's rows to the wrong knots.
    std::sort(classes.begin(), classes.end(),
              [](const Class& x, const Class& y) { return std::tie(x.c, x.p, x.q) < std::tie(y.c, y.p, y.q); });
    return classes;
}

// the named knots among the classes: (p, q, crossing number, index, mirrored)
struct Named {
    int p, q, c, n;
    bool mirror;
};
// A mirror image replaces q by p - q, up to the inverse: 7/5 has the mirror 7/2, which is listed
// in its stored form 7/4.
const Named named[] = {{1, 1, 0, 1, false}, {3, 1, 3, 1, false}, {3, 2, 3, 1, true},  {5, 3, 4, 1, false},
                       {5, 1, 5, 1, false}, {5, 4, 5, 1, true},  {7, 4, 5, 2, true},  {7, 5, 5, 2, false},
                       {9, 7, 6, 1, false}, {9, 5, 6, 1, true}};

void build_names() {
    std::vector<std::vector<NameEntry>> bucket(buckets);
    for (const Class& k : two_bridge_classes()) {
        NameEntry e{static_cast<uint16_t>(k.p), static_cast<uint16_t>(k.q), 0, static_cast<uint8_t>(k.c)};
        for (const Named& m : named)
            if (m.p == k.p && m.q == k.q) {
                e.n = static_cast<uint8_t>(m.n);
                // Crossing numbers stay at 13 or below, so bit 7 is free for the mirror mark: a
                // mirrored 3 is stored as 131.
                e.c = static_cast<uint8_t>(m.c | (m.mirror ? 0x80 : 0));
            }
        // abcr_name must compute the bucket in the same way. 377/233 goes to bucket 45, and 1/1 to
        // bucket 0 because 1 mod 1 is 0.
        bucket[(k.q % k.p) % buckets].push_back(e);
    }
    names.clear();
    for (int b = 0; b < buckets; b++) {
        bucket_start[b] = static_cast<int>(names.size());
        names.insert(names.end(), bucket[b].begin(), bucket[b].end());
    }
    // The zero p stops the walk in abcr_name, which does not test for the end of a bucket.
    names.push_back({0, 0, 0, 0});
}

void format_into(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void format_into(std::string& out, const char* format, ...) {
    // One call adds at most 1021 characters; a longer piece is cut without notice, so long texts
    // have to be appended in parts.
    char text[1022];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    out += text;
}

bool rational_slot(int k) { return Q[k] != non_rational && !(P[k] == 0 && Q[k] == 0); }

// Reads the relation without a check, so M must be loaded and both slots in range.
int& entry(int i, int j) { return M[table_size * i + j]; }

struct Edge {
    int first, second, colour;
};

// the written script, cut into output lines (empty lines dropped)
void add_lines(const std::string& text) {
    size_t start = 0;
    // A start equal to the size is still allowed: it is what a text ending in a newline reaches,
    // and the empty piece found there is dropped.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) output.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

enum class Graph { neighbours, shortest, first_n };

// the script common to the three graphs, once their edges (and for a flat graph the positions) are known
bool write_graph(Graph kind, const std::vector<Edge>& edges, const std::vector<Node>* nodes, int origin, int beads,
                 int a, int b, int c, int d, int flags, const std::string& folder, int n, int distance,
                 int node_count, const std::string* pair_names, std::string& s) {
    const int count = static_cast<int>(edges.size());
    char end_letter = 'b';
    int end_edge = 0;
    // Finds the first edge touching the origin slot and which of its ends lies there, so that the
    // script can move that end to 0 0 0. If no edge touches it, the beginning of edge 0 serves.
    for (int k = 0; k < count; k++) {
        if (edges[k].first == origin || edges[k].second == origin) {
            end_letter = edges[k].first == origin ? 'b' : 'e';
            end_edge = k;
            break;
        }
    }
    // Each edge is a component of its own with the same number of beads. At 5 beads, 6000 edges
    // still pass and 6001 do not.
    const int total_beads = beads * count;
    if (total_beads > 30000) {
        errorAbort("bead limit exceeded");
        return false;
    }
    char images_name[1022], annote_name[1022];
    FILE* images = nullptr;
    FILE* annote = nullptr;
    // without a scratch folder the files are named alone (and not written)
    const std::string prefix = folder.empty() ? "" : folder + "/";
    snprintf(images_name, sizeof images_name, "%s%s%02d.nds", prefix.c_str(), "__3drpImages", n);
    snprintf(annote_name, sizeof annote_name, "%s%s%02d.nds", prefix.c_str(), "__3drpAnnote", n);
    if (!folder.empty()) images = open_for_replacing(images_name, "w");
    // A file that can't be opened does not stop the graph: the script is still built and names the
    // file without its folder.
    if (!images) {
        fprintf(stderr, "Can't open images file `%s'\n", images_name);
        snprintf(images_name, sizeof images_name, "%s%02d.nds", "__3drpImages", n);
    }
    if (!folder.empty()) annote = open_for_replacing(annote_name, "w");
    if (!annote) {
        fprintf(stderr, "Can't open annote file `%s'\n", annote_name);
        snprintf(annote_name, sizeof annote_name, "%s%02d.nds", "__3drpAnnote", n);
    }
    // Three texts grow side by side: s is the script for output, im goes to the images file and an
    // to the annotation file. Labels and actions belong in both s and an, which is what the helper
    // below is for.
    std::string im, an;
    auto both = [&](const std::string& text) {
        s += text;
        an += text;
    };

    s += "reset all\nsilent=t\nverbose=f\n";
    format_into(s, "txt init\ntxt font %d\ntxt centre\ndelete all\nsilent=t\n\nfixcofm=t\ncyl-rad=.1\nclust=.4\n\n", 2);
    // Small graphs still reserve 3000 beads and 1000 components; the bead limit that follows is
    // the exact total.
    format_into(s, "alloc bead %d\nalloc comp %d\n", std::max(total_beads, 3000), std::max(count, 1000));
    format_into(s, "go beadlimit %d\n\n", total_beads);
    s += "dstep=7\nitsave=t\n";
    if (!(flags & flag_flat)) s += "force 1\ncoll a\nvelf=t\n";
    format_into(s, "new=f\nline num %d\n", beads);
    if (embed_in_3D) {
        s += "mode sk\nline\n";
        // The script has made one line already, so the rest are copies: count - 1 of them, and
        // none for a single edge.
        if (count > 1) format_into(s, "#%d dupl\n", count - 1);
        s += "jitter 999999\nfitto 12\n";
    } else {
        s += "mode ck\n";
        for (const Edge& e : edges) {
            const double* x = (*nodes)[e.first].position;
            const double* y = (*nodes)[e.second].position;
            format_into(s, "line %f %f %f %f %f %f\n", x[0], x[1], x[2], y[0], y[1], y[2]);
        }
    }
    // Function 1 fixes the finished drawing and saves it under a name carrying n. The images
    // script loads that same name, so the two must stay alike. A shortest-path graph defines
    // function 1 again further down, without the move to the origin.
    format_into(s, "func silent\nfunc 1 \"go 0;%s fix;align ax;trans %ccomp %d 0 0 0;select on;untran;save &__3drpTemp%02d.k LOCC\"\n",
                glue_word, end_letter, end_edge, n);

    format_into(im, "%% Knot Distance Version %s\n", build_date_text());
    if (kind == Graph::neighbours) {
        format_into(im, "%% %s%03d-%d\n", "neigh", a, b);
        format_into(im, "%% %d %d\n", P[a], Q[a]);
    } else if (kind == Graph::shortest) {
        format_into(im, "%% %s\n", "spath");
        format_into(im, "%% %d %d %d %d\n", a, b, c, d);
        format_into(im, "%% %d %d %d\n", distance, node_count, count);
    } else {
        format_into(im, "%% %s%03d\n", "rpath", a);
    }
    format_into(im, "save &__3drpTemp%02d.k LOCC\nparsave\ncolour off\nscenery init\nscenery offset 0 0 .5\n", n);
    format_into(an, "%% Knot Distance Version %s\n", build_date_text());
    format_into(an, "txt init\ntxt font %d\ntxt centre\n\n", 2);
    an += "txt voff 0.0 0.6 .6\nselect init\n";
    s += "txt voff 0.0 0.6 .6\nselect init\n";

    // the edge and end that first met each slot
    std::vector<int> met_edge(table_size, -1);
    std::vector<char> met_end(table_size, 'f');
    for (int k = 0; k < count; k++) {
        const int X = edges[k].first, Y = edges[k].second;
        std::string name_x, name_y, load_x, load_y;
        // Without an entry in the name table the plain fraction serves as label; the load command
        // then stays empty and leaves a blank line in the images text.
        if (!abcr_name(name_x, &load_x, flags, P[X], Q[X])) name_x = std::to_string(P[X]) + "/" + std::to_string(Q[X]);
        if (!abcr_name(name_y, &load_y, flags, P[Y], Q[Y])) name_y = std::to_string(P[Y]) + "/" + std::to_string(Q[Y]);
        std::string action;
        // Solving needs a fraction at both ends, so an edge touching a non-rational knot gets a
        // plain notice for its action.
        if (rational_slot(X) && rational_slot(Y))
            format_into(action,
                        "select action %d \"set A/B to %d/%d and Z/V to %d/%d and solve\" \"txt init;scenery off;select off;mode s;colour off;vexilon %d %d %d %d\"\n",
                        k, P[X], Q[X], P[Y], Q[Y], P[X], Q[X], P[Y], Q[Y]);
        else
            format_into(action, "select action %d \"not solvable\"\n", k);
        both(action);
        for (int side = 0; side < 2; side++) {
            const int slot = side == 0 ? X : Y;
            const char mine = side == 0 ? 'f' : 'l';
            const std::string& name = side == 0 ? name_x : name_y;
            const std::string& load = side == 0 ? load_x : load_y;
            // For edges 0-1 and 0-2 the second edge meets slot 0 again and writes "glue f0 f1":
            // its first end is joined to the first end of edge 0. No second label is written.
            if (met_edge[slot] >= 0) {
                format_into(s, "%s %c%d %c%d\n", glue_word, met_end[slot], met_edge[slot], mine, k);
                continue;
            }
            met_edge[slot] = k;
            met_end[slot] = mine;
            const char* comp = side == 0 ? "bcomp" : "ecomp";
            if (rational_slot(slot)) {
                std::string label;
                format_into(label, "txt %s %d \"%s\"\n", comp, k, name.c_str());
                both(label);
                format_into(im, "%s\nfitto 10\nscenery snapshot %s %d\n", load.c_str(), comp, k);
            } else {
                format_into(s, "txt %ccomp %d nr\n", side == 0 ? 'b' : 'e', k);
            }
        }
    }

    s += "\n% colours\n\n";
    // Neighbouring edges of one colour are written as one range, so edges should arrive grouped by
    // colour. Colours 0, 0, 1, 1 give "colour 0 1 red" here and leave edges 2 and 3 to the line
    // after the loop.
    int run_start = 0, run_class = 0;
    for (int k = 0; k < count; k++) {
        if (edges[k].colour != run_class) {
            if (k > run_start) format_into(s, "colour %d %d %s\n", run_start, k - 1, colour_names[run_class]);
            run_start = k;
            run_class = edges[k].colour;
        }
    }
    // The loop writes a run when the next one begins, so the last run is still open here. It is
    // written in SlateGray whatever its index; in a shortest-path graph, where the edges share one
    // colour, that is the whole graph.
    if (count > run_start) format_into(s, "colour %d %d %s\n", run_start, count - 1, "SlateGray");
    s += "\ntxt on\nselect on\n";
    if (embed_in_3D) s += "go\n";
    format_into(s, "\n%% %d components, %d beads\n", count, total_beads);

    s += "txt clobber on\ntxt left\ntxt font 2\ntxt fcolour hsv:102.2/.4/.4 .6\ntxt fill on\ntxt lineskip -22\n";
    format_into(s, "txt 20 20 \"load images\" \"<&%s\"\n", images_name);
    // These buttons steer the relaxation, which a drawing with given positions does not have.
    if (embed_in_3D) {
        s += "txt 20 a \"fix positions\" \"func exec 1;func exec c 2\"\n";
        s += "txt 20 a \"relax more\" \"go;func exec c 1\"\n";
        s += "txt 20 a \"jitter\" \"jitter 11;go;func exec c 1\"\n";
    }
    s += "txt right\ntxt -20 20 \"random knot pair\" \"vexilon 3dr short \\ri1503 \\ri1503\"\n";
    // only a shortest-path graph has a knot pair to reverse, show again or memorize
    if (kind == Graph::shortest) {
        format_into(s, "txt -20 45 \"reverse\" \"pars;vexilon 3dr short  %d %d %d %d;parr\"\n", c, d, a, b);
        const char letter = (flags & flag_names) ? 'r' : 'c';
        format_into(s, "txt centre\n;txt c 20 \"show in %cat mode\" \"vexilon option %cat;pars;vexilon 3dr short %d %d %d %d;parr;<&%s\"\n",
                    letter, letter, a, b, c, d, images_name);
    }
    s += "func c 1 \"echo *** Click the `fix positions' button to stop relaxing and fix positions\n";
    s += "func c 2 \"echo *** Click the `relax more' button if the knot is not sufficiently relaxed\n";
    s += "func c 3 \"echo *** The program suggests clicking the `relax more' button now\n";

    if (kind == Graph::shortest) {
        const int ne = count;
        // Both the script and the annotation file need this block, with different titles: the
        // script's uses the knots' names, the other the bare fractions.
        auto titles = [&](std::string& out, const std::string& title) {
            format_into(out, "txt fill off\ncolour all SwedishBlue\ntxt font %d\ntxt centre\ntxt c -20 \"%s\"\n", 4,
                        title.c_str());
            format_into(out, "txt font %d\ntxt c -50 \"Distance is %d\"\n", 3, distance);
            format_into(out, ne == 1 ? "txt c -68 \"Graph has %d nodes and %d edge\"\n"
                                     : "txt c -68 \"Graph has %d nodes and %d edges\"\n",
                        node_count, ne);
        };
        titles(s, "Paths between knots " + pair_names[0] + " and " + pair_names[1]);
        char title[200];
        snprintf(title, sizeof title, "Shortest paths between knots %d/%d and %d/%d", a, b, c, d);
        titles(an, title);
        format_into(s, "func 1 \"go 0;%s fix;align ax;select on;untran;about z 45;save &__3drpTemp%02d.k LOCC\"\n",
                    glue_word, n);
        format_into(s, "save &__3drpTemp%02d.k LOCC\n", n);
        s += "silent=f\n";
        if (embed_in_3D) {
            s += "echo -n \"Embedding graph, please wait...  \"\necho -f\n";
            s += "Draw=f\ntimer start\nago until 333 6\n";
            s += "Draw=t\nfunc exec 1\necho -n \"Took \"\ntimer check\npar iter\nfunc exec c 2\n";
        }
    } else {
        s += "silent=f\n";
        if (embed_in_3D)
            s += "echo;echo;echo *** Click the `fix positions' button to stop relaxing and fix positions\necho\n";
    }

    // Undoes the changes made for the snapshots: it pairs with the parsave near the top of the
    // images text and loads the drawing saved there.
    format_into(im, "\nparrestore\nload &__3drpTemp%02d.k\nscenery on\ntex mode norm\n", n);
    if (images) {
        fputs(im.c_str(), images);
        close_file(images);
    }
    // Without an annotation file the script ends here, leaving out the copy and memo actions, and
    // still counts as a success.
    if (!annote) {
        s += "history update\n";
        return true;
    }
    an += "\ntxt on\nselect on\n";
    fputs(an.c_str(), annote);
    close_file(annote);
    s += "%vexilon action copy\n";
    if (kind == Graph::shortest) format_into(s, "vexilon action memo %d %d %d %d\n", a, b, c, d);
    s += "history update\n";
    return true;
}

}  // namespace

int crossing_number(int p, int q) {
    // The wider type lets the magnitude of the most negative int be taken. A negative q is lifted
    // into the range below p: 5/-2 is counted as 5/3.
    long long a = std::llabs(static_cast<long long>(p)), b = static_cast<long long>(q);
    if (a == 0) return 0;
    b %= a;
    if (b < 0) b += a;
    // p/0 mod p: the unknot 1/1 (or no knot at all)
    if (b == 0) return 0;
    // Nxings takes the magnitude of p itself, so the most negative int needs no negation here
    return Nxings(p, static_cast<int>(b));
}

void init_globals() {
    // The later steps read 0/0 as an empty slot, so the whole table is cleared before the fixed
    // slots are set.
    for (int k = 0; k < table_size; k++) P[k] = Q[k] = 0;
    static const int telling[][3] = {{0, 1, 1},  {1, 3, 1},  {2, 3, 2},  {3, 5, 3},       {4, 5, 1},
                                     {5, 5, 4},  {12, 13, 8}, {16, 7, 1}, {1502, 377, 144}, {1503, 377, 233}};
    for (const auto& t : telling) P[t[0]] = t[1], Q[t[0]] = t[2];
    static const int not_rational[] = {39, 40, 48, 49, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
    // These knots have no fraction; P holds the slot number, so messages and labels can still tell
    // them apart.
    for (int k : not_rational) P[k] = k, Q[k] = non_rational;
}

void init_globals2() {
    // Reserved slots are passed over when the remaining classes are dealt out, whether or not
    // init_globals gave them a fraction: 13, 14 and 15 have none and stay 0/0.
    std::vector<bool> reserved(table_size, false);
    for (int k : {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 39, 40, 48, 49, 1502, 1503}) reserved[k] = true;
    for (int k = 57; k <= 70; k++) reserved[k] = true;
    int slot = 0;
    // Classes already in a reserved slot are skipped and the others take the free slots in order.
    // Slots 0 to 5 hold the classes up to 5/4, so the next two, 7/4 and 7/5, land in slots 6 and
    // 7.
    for (const Class& k : two_bridge_classes()) {
        bool told = false;
        for (int i = 0; i < table_size && !told; i++)
            if (reserved[i] && P[i] == k.p && Q[i] == k.q) told = true;
        if (told) continue;
        while (slot < table_size && reserved[slot]) slot++;
        if (slot >= table_size) break;
        P[slot] = k.p;
        Q[slot] = k.q;
        slot++;
    }
    build_names();
}

namespace {
void ensure_tables() {
    if (initialised) return;
    // The order matters: init_globals2 compares the classes with the fractions that init_globals
    // has placed.
    init_globals();
    init_globals2();
    initialised = true;
}
}  // namespace

const int* p_table() {
    ensure_tables();
    return P;
}

const int* q_table() {
    ensure_tables();
    return Q;
}

// Besides recording the text it frees the relation. A caller has to return without touching entry
// again, and one_step answers false until a new load.
void errorAbort(const std::string& text) {
    error = text;
    delete[] M;
    M = nullptr;
}

bool relation_loaded() { return M != nullptr; }

bool one_step(int i, int j) {
    if (!M || i < 0 || j < 0 || i >= table_size || j >= table_size) return false;
    return entry(i, j) != 0;
}

bool readDistanceFile(const std::string& file) {
    int size = 0;
    // The decoder hands over a buffer that is released here with free, so it must come from
    // malloc. No decoder counts as an unreadable file.
    uint8_t* bytes = decoder ? decoder(file.c_str(), &size, false) : nullptr;
    if (!bytes) {
        errorAbort("can't read the distance file `" + file + "'");
        return false;
    }
    // The size has to match exactly, because the unpacking below takes one bit for each of 1504 *
    // 1504 pairs, 282752 bytes, without looking at size again.
    if (size != relation_bytes) {
        complain("!oh no! %d != %d!!", size, relation_bytes);
        free(bytes);
        // the complaint above is the whole report
        errorAbort("");
        return false;
    }
    delete[] M;
    M = new int[static_cast<size_t>(table_size) * table_size];
    // Bits are taken from the lowest up: the pair (0, 9) has k = 9 and is bit 1 of byte 1.
    for (long k = 0; k < static_cast<long>(table_size) * table_size; k++) M[k] = (bytes[k / 8] >> (k % 8)) & 1;
    free(bytes);
    char line[80];
    snprintf(line, sizeof line, "echo data unpacked (bindex = %d)", size);
    output.push_back(line);
    return true;
}

bool Main(const std::vector<int>& arguments, const std::string& distance_file) {
    output.clear();
    error.clear();
    if (arguments.size() < 2) {
        errorAbort("needs at least two arguments");
        return false;
    }
    ensure_tables();
    // Arguments left out count as 0, so two numbers alone load the relation and draw nothing.
    auto arg = [&](size_t k) { return k < arguments.size() ? arguments[k] : 0; };
    const int flags = arg(2);
    debug = (flags & flag_debug) != 0;
    // A relation already held is used again, whatever file is named this time.
    if (!M && !readDistanceFile(distance_file)) return false;
    if (!(flags & flag_graph)) return true;
    return makeGraph(arguments[0], arguments[1], P, Q, flags, arg(3), arg(4), scratch_folder, arg(5));
}

// Returns the slot of p/q, or -1 with ok false. q may be rewritten on the way, so callers pass a
// copy. A failure goes through errorAbort and so drops the relation.
int check_for_rational(const int* p_tab, const int* q_tab, int p, int& q, bool& ok) {
    if (p < 0) {
        p = -p;
        q = -q;
    }
    for (int i = 0; i < table_size; i++) {
        if (p_tab[i] == 0 || q_tab[i] == 0 || q_tab[i] == non_rational) continue;
        const long long pi = p_tab[i], qi = q_tab[i];
        // Cross multiplying finds the same fraction even when it is not in lowest terms: 6/2 meets
        // 3/1. q keeps its value here, apart from a sign moved from p.
        if (static_cast<long long>(q) * pi == static_cast<long long>(p) * qi) {
            ok = true;
            return i;
        }
        // The same knot under another q: 7/2 meets the stored 7/4 because 2 * 4 - 1 is divisible
        // by 7, and q becomes 4.
        if (pi == p && p != 0 && ((q - qi) % p == 0 || (static_cast<long long>(q) * qi - 1) % p == 0)) {
            q = static_cast<int>(qi);
            ok = true;
            return i;
        }
    }
    char text[120];
    snprintf(text, sizeof text, "rational knot %d/%d not found in database", p, q);
    errorAbort(text);
    ok = false;
    return -1;
}

bool abcr_name(std::string& text, std::string* command, int flags, int p, int q) {
    ensure_tables();
    const bool shortened = short_name;
    // Cleared before the first return, so that a failed short lookup does not shorten the next
    // full name.
    short_name = false;
    if (p <= 0) return false;
    long long r = q % p;
    if (r < 0) r += p;
    // r picks where to begin, but a match needs the stored q itself: 7/2 finds no name although
    // 7/4 has one. The walk may run on into later buckets, which does no harm since p and q are
    // both compared.
    for (size_t k = static_cast<size_t>(bucket_start[r % buckets]); k < names.size() && names[k].p != 0; k++) {
        const NameEntry& e = names[k];
        if (e.p != p || e.q != q) continue;
        const int c = e.c & 0x7f;
        const bool mirror = (e.c & 0x80) != 0;
        text.clear();
        // Index 0 means the knot has no table name, so it is shown by its fraction alone.
        if (e.n == 0)
            format_into(text, "S(%d,%d)", p, q);
        else if (shortened)
            format_into(text, mirror ? "%d/%d (%d.%d*)" : "%d/%d (%d.%d)", p, q, c, e.n);
        else
            format_into(text, mirror ? "%d/%d  %d.%d*" : "%d/%d  %d.%d", p, q, c, e.n);
        if (command) {
            command->clear();
            // With flag_names a named knot is loaded by its table name and a mirror image is
            // reflected afterwards; the rest are built from their fraction.
            if ((flags & flag_names) && e.n > 0)
                format_into(*command, mirror ? "load %d.%d;refl z" : "load %d.%d", c, e.n);
            else
                format_into(*command, "tangle (%d/%d)", p, q);
        }
        return true;
    }
    return false;
}

bool abcr_name(std::string& text, int p, int q) {
    short_name = true;
    return abcr_name(text, nullptr, 0, p, q);
}

// Lists the rational knots one step from slot, in slot order and without slot itself. The list is
// also empty when no relation is loaded or the slot is out of range.
std::vector<int> neighbour_slots(int slot) {
    std::vector<int> out;
    if (!M || slot < 0 || slot >= table_size) return out;
    for (int k = 0; k < table_size; k++)
        if (k != slot && rational_slot(k) && entry(k, slot)) out.push_back(k);
    return out;
}

// Searches once from A and once from B. A knot lies on a shortest path exactly when its two
// distances add up to the distance D between A and B: for D = 3, one at 1 and 2 belongs and one at
// 2 and 2 does not. The result holds all n nodes, with flag set on those in the graph, or is empty
// after an error. The relation must be loaded.
std::vector<Node> find_shortest_path(int& distance, int& count, int n, int A, int B, const int* p, const int* q,
                                     std::vector<unsigned char>& edges) {
    std::vector<Node> nodes(n);
    distance = count = 0;
    for (int k = 0; k < n; k++) {
        nodes[k].p = p[k];
        nodes[k].q = q[k];
        nodes[k].index = k;
        nodes[k].rational = q[k] != non_rational && !(p[k] == 0 && q[k] == 0);
    }
    for (int k : {A, B})
        if (!nodes[k].rational) {
            char text[120];
            snprintf(text, sizeof text, "Knot %d/%d with index %d is non-rational!", p[k], q[k], k);
            errorAbort(text);
            return {};
        }
    output.push_back("echo -f");
    // breadth first from start over rational nodes; the levels become the distances
    auto search = [&](int start, const char* loop_text) {
        for (Node& x : nodes) {
            x.level = 0;
            // A flag set before the search starts keeps knots with a zero in their fraction out of
            // it.
            x.flag = (x.p == 0 || x.q == 0) ? 1 : 0;
            x.parent = nullptr;
        }
        std::deque<Node*> fifo;
        nodes[start].flag = 1;
        fifo.push_back(&nodes[start]);
        long turns = 0;
        while (!fifo.empty()) {
            // A knot is flagged when it is queued and so enters the queue once; the turns stay far
            // below this limit.
            if (++turns > static_cast<long>(table_size) * table_size) {
                errorAbort(loop_text);
                return false;
            }
            Node* node = fifo.front();
            fifo.pop_front();
            node->flag = 1;
            for (int k = 0; k < n; k++) {
                Node& x = nodes[k];
                // Skipping flagged knots keeps the first level found, which is the smallest number
                // of steps because the queue works level by level.
                if (x.flag || !x.rational || !entry(k, node->index)) continue;
                x.parent = node;
                x.level = node->level + 1;
                x.flag = 1;
                fifo.push_back(&x);
            }
        }
        return true;
    };
    if (!search(A, "knotA: Infinite loop?")) return {};
    for (Node& x : nodes) x.distance_a = x.level;
    output.push_back("echo -f");
    if (!search(B, "knotB: Infinite loop?")) return {};
    for (Node& x : nodes) {
        x.distance_b = x.level;
        // level now holds the sum of both distances, and flag is cleared to mark the knots of the
        // graph further down.
        x.level = x.distance_a + x.distance_b;
        x.flag = 0;
    }
    if (debug) {
        char text[300];
        snprintf(text, sizeof text, "echo \"distances are %d/%d: %d %d %d   %d/%d: %d %d %d\"", nodes[A].p, nodes[A].q,
                 nodes[A].distance_a, nodes[A].distance_b, nodes[A].level, nodes[B].p, nodes[B].q,
                 nodes[B].distance_a, nodes[B].distance_b, nodes[B].level);
        output.push_back(text);
    }
    output.push_back("echo -f");
    // Both sums are the distance between A and B, measured from opposite ends. They can differ
    // only if the relation is not the same in both directions.
    if (nodes[A].level != nodes[B].level) {
        errorAbort("Distances don't match!");
        return {};
    }
    const int D = nodes[A].level;
    // A knot that a search does not reach keeps level 0, so a sum of 0 means that no path joins A
    // and B.
    if (D == 0) {
        errorAbort("non rat r found");
        return {};
    }
    edges.assign(static_cast<size_t>(n) * n, 0);
    for (int i = 0; i < n; i++) {
        if (!nodes[i].rational || nodes[i].level != D) continue;
        for (int j = i + 1; j < n; j++) {
            if (!nodes[j].rational || nodes[j].level != D || !entry(i, j)) continue;
            // Edges between two knots equally far from A lie on no shortest path and are dropped.
            if (std::abs(nodes[i].distance_a - nodes[j].distance_a) != 1) continue;
            edges[static_cast<size_t>(i) * n + j] = edges[static_cast<size_t>(j) * n + i] = 1;
            nodes[i].flag = nodes[j].flag = 1;
        }
    }
    for (const Node& x : nodes) count += x.flag;
    // At most 126 knots are embedded in space; a flat drawing has no such limit.
    if (embed_in_3D && count >= 127) {
        char text[120];
        snprintf(text, sizeof text, "Graph is excessively large with %d knots!", count);
        errorAbort(text);
        return {};
    }
    distance = D;
    return nodes;
}

// Flags choose among three graphs: the neighbours of slot a, the shortest paths between two knots,
// or, with neither flag, the relation among the first a knots. The meaning of a to d changes with
// the choice. The relation must be loaded beforehand, as Main sees to.
bool makeGraph(int a, int b, const int* p, const int* q, int flags, int c, int d, const std::string& folder, int n) {
    glue_word = (flags & flag_flat) ? "nop" : "glue";
    std::string s;
    std::vector<Edge> edges;
    char text[300];
    if (flags & flag_neighbours) {
        if (a < 0 || a >= table_size) {
            snprintf(text, sizeof text, "bad value of %d for knot index", a);
            errorAbort(text);
            return false;
        }
        if (b < 1) {
            snprintf(text, sizeof text, "bad value of %d for distance", b);
            errorAbort(text);
            return false;
        }
        s += "% Nodarium\n% no temp files\n";
        // -1 stands for a knot outside the graph, 0 for the centre a and 1 for its neighbours.
        std::vector<int> mark(table_size, -1);
        for (int k = 0; k < table_size; k++)
            if (entry(k, a)) mark[k] = 1;
        mark[a] = 0;
        // b limits the slots looked at, not the steps: a = 5 and b = 10 consider slots 0 to 14.
        const int L = std::min(a + b, table_size);
        for (int k = 0; k < L; k++)
            if (mark[k] >= 0) fprintf(stderr, "%d/%d:%d ", p[k], q[k], mark[k]);
        // The colour is the smaller mark, so edges at the centre get index 0 and edges between two
        // neighbours index 1.
        for (int i = 0; i < L; i++)
            for (int j = i + 1; j < L; j++)
                if (mark[i] >= 0 && mark[j] >= 0 && entry(i, j))
                    edges.push_back({i, j, std::min(7, std::min(mark[i], mark[j]))});
        const bool ok = write_graph(Graph::neighbours, edges, nullptr, a, 5, a, b, c, d, flags, folder, n, 0, 0, nullptr, s);
        add_lines(s);
        return ok;
    }
    if (flags & flag_shortest) {
        s += "% Nodarium\n% no temp files\n";
        int beads = 5;
        // A flat edge is a straight line that needs its two end beads and nothing more.
        if (flags & flag_flat) {
            embed_in_3D = false;
            beads = 2;
        }
        int A, B;
        if (flags & flag_by_slot) {
            for (int k : {a, b})
                if (k < 0 || k >= table_size) {
                    // The script begun so far goes to output before the error return; the other
                    // early returns below do the same.
                    add_lines(s);
                    snprintf(text, sizeof text, "bad value of %d for knot index", k);
                    errorAbort(text);
                    return false;
                }
            A = a;
            B = b;
        } else {
            if (a == 0 || b == 0 || c == 0 || d == 0) {
                add_lines(s);
                errorAbort("Illegal value of 0 for one or more parameters");
                return false;
            }
            // Catches equal fractions such as 3/1 and 6/2 before any lookup.
            if (static_cast<long long>(a) * d == static_cast<long long>(b) * c) {
                add_lines(s);
                snprintf(text, sizeof text, "Knot %d/%d is the same as knot %d/%d\n", a, b, c, d);
                errorAbort(text);
                return false;
            }
            bool ok = false;
            int qa = b, qb = d;
            A = check_for_rational(p, q, a, qa, ok);
            // The second lookup waits for the first to succeed, since it would overwrite ok and
            // the error text.
            if (ok) B = check_for_rational(p, q, c, qb, ok);
            if (!ok) {
                add_lines(s);
                return false;
            }
        }
        // Different fractions can still share a slot: 7/2 and 7/4 pass the test above and meet
        // here.
        if (A == B) {
            add_lines(s);
            snprintf(text, sizeof text, "Knot %d/%d is the same as knot %d/%d\n", p[A], q[A], p[B], q[B]);
            errorAbort(text);
            return false;
        }
        std::string name_a, name_b;
        if (!abcr_name(name_a, p[A], q[A])) name_a = std::to_string(p[A]) + "/" + std::to_string(q[A]);
        if (!abcr_name(name_b, p[B], q[B])) name_b = std::to_string(p[B]) + "/" + std::to_string(q[B]);
        format_into(s, "echo\necho \"Finding paths between %s and %s (knots #%d and #%d in table)\"\n", name_a.c_str(),
                    name_b.c_str(), A, B);
        // The search pushes lines of its own to output, so the text so far must go out first to
        // keep the script in order.
        add_lines(s);
        s.clear();
        int D = 0, count = 0;
        std::vector<unsigned char> matrix;
        std::vector<Node> nodes = find_shortest_path(D, count, table_size, A, B, p, q, matrix);
        if (nodes.empty()) return false;
        if (!embed_in_3D) {
            std::vector<int> on_level(D + 1, 0);
            // Ranks are dealt out in a pass of their own, because centring a row needs its final
            // size.
            for (Node& x : nodes)
                if (x.flag && x.distance_a <= D) x.rank = on_level[x.distance_a]++;
            for (Node& x : nodes)
                if (x.flag && x.distance_a <= D) {
                    const int m = on_level[x.distance_a];
                    // Rows are centred with a spacing of 4: three knots stand at -4, 0 and 4.
                    x.position[0] = 4.0 * x.rank - 2.0 * (m - 1);
                    // Rows lie 9 apart with A on top and B at the bottom: for D = 2 they are at 9,
                    // 0 and -9.
                    x.position[1] = -9.0 * x.distance_a + 4.5 * D;
                    x.position[2] = 0;
                }
        }
        for (int i = 0; i < table_size; i++)
            for (int j = i + 1; j < table_size; j++)
                if (matrix[static_cast<size_t>(i) * table_size + j]) {
                    // The end nearer to A comes first, so edges point from A towards B. Scanning j
                    // above i takes each pair once from the symmetric matrix.
                    const bool i_nearer = nodes[i].distance_a < nodes[j].distance_a;
                    edges.push_back(Edge{i_nearer ? i : j, i_nearer ? j : i, 3});
                }
        if (edges.empty()) {
            errorAbort("Graph has no edges!");
            return false;
        }
        // the reverse, show-in and memo lines carry the two knots as fractions
        const int fa = (flags & flag_by_slot) ? p[A] : a, fb = (flags & flag_by_slot) ? q[A] : b;
        const int fc = (flags & flag_by_slot) ? p[B] : c, fd = (flags & flag_by_slot) ? q[B] : d;
        const std::string names_ab[2] = {name_a, name_b};
        bool ok = write_graph(Graph::shortest, edges, &nodes, 0, beads, fa, fb, fc, fd, flags, folder, n, D, count, names_ab, s);
        add_lines(s);
        return ok;
    }
    // the relation among the first n knots
    if (a < 3 || a > table_size) {
        snprintf(text, sizeof text, "bad value of %d for the number of knots", a);
        errorAbort(text);
        return false;
    }
    const int beads = b == 0 ? 5 : b;
    s += "% Nodarium\n% no temp files\n";
    // Too few beads bring up the usage text. This return and the next leave error empty and the
    // relation loaded.
    if (b != 0 && b < 4) {
        s += "echo;echo Usage: vexilon 3drpath nknots nbeads\necho nknots is the number of knots examined\n";
        s += "echo nbeads is number of beads per component (defaults to 5 if omitted)\n";
        add_lines(s);
        return false;
    }
    if (embed_in_3D && a >= 127) {
        s += "echo\necho\necho *** nknots should be less than 127\necho\n";
        add_lines(s);
        return false;
    }
    // The colour follows the smaller slot: slots 0 to 6 have one each and the rest share index 7.
    // As i only grows, equal colours come out side by side, as write_graph's colour ranges need.
    for (int i = 0; i < a; i++)
        for (int j = i + 1; j < a; j++)
            if (entry(i, j)) edges.push_back({i, j, std::min(7, i)});
    const bool ok = write_graph(Graph::first_n, edges, nullptr, 0, beads, a, b, c, d, flags, folder, n, 0, 0, nullptr, s);
    add_lines(s);
    return ok;
}

}  // namespace KnotDistance
