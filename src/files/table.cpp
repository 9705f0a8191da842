// table.cpp — the knot table, its random draws and the catalogues.
#include "files/table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/loading.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "invariants/names.h"

// Turns a table number into a knot class and file name, and picks entries at random to load or to
// print as a script. A number passes through the class counts to give crossings, components and
// position, from which the name is built and handed to the loader. Random draws for loading first
// look for which files exist, while draws for a printed script go by number alone and remember
// what they gave out. The special collection and the manifest are read on first use and kept in
// memory until they are forgotten. The name style and folder prefix are global settings, so the
// same number can name different files at different times.
int zoo_catalogue = 1;
bool catalog_writhe_names = false;
const int cd_knots_c_num[9] = {0, 0, 0, 160, 162, 160, 134, 160, 63};
const int cd_knots_d_num[9] = {0, 0, 0, 160, 160, 160, 160, 160, 64};

namespace {

// entries of each class: components 1 to 5, crossings 0 to 10
constexpr int class_counts[5][11] = {
    {1, 0, 0, 1, 1, 2, 3, 7, 21, 49, 165},
    {1, 0, 1, 0, 1, 1, 3, 8, 16, 61, 0},
    {1, 0, 0, 0, 0, 0, 3, 1, 10, 21, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const char* gumby(int catalogue) {
    switch (catalogue) {
    case 2: return "ms/";
    case 4: return "mseq/";
    case 8: return "mscl/";
    default: return "";
    }
}

struct SpecialEntry {
    std::string file;
    int age;
};
std::unordered_map<int, SpecialEntry> specialCollection;
bool special_collection_tried = false;
std::vector<std::string> newcd_knot;

// the selection of distinct entries
std::vector<int> selection;
size_t selection_capacity = 0;

// the class of entry n (1 .. 384)
void entry_class(int n, int* crossings, int* number, int* components) {
    // Walks the classes in table order, taking each class's size off until the rest fits. For n =
    // 252 the one-component row removes 250 and leaves 2, the two-component class with 0 crossings
    // removes 1, and the remaining 1 fits the class with 2 crossings, giving crossings 2, number
    // 1, components 2.
    int left = n;
    for (int c = 0; c < 5; c++)
        for (int x = 0; x <= 10; x++) {
            // The rest is at least 1 here, so a class with count 0 can never match.
            if (left <= class_counts[c][x]) {
                *crossings = x;
                *number = left;
                *components = c + 1;
                return;
            }
            left -= class_counts[c][x];
        }
}

void load_file(const std::string& file) { load_link_from_file(file.c_str(), "", 1); }

// the kind's range of rand_integer (lo to hi - 1)
void kind_range(int kind, int* lo, int* hi) {
    // The bounds follow from the row sums of class_counts: 250 one-component entries, then 92, 36,
    // 5 and 1. Kind 2 thus covers 251 to 342, and kind 1 starts at 2 to leave out the entry with
    // no crossings. A change to the counts must be carried over to these numbers.
    switch (kind) {
    case -1: *lo = 251, *hi = 384; break;
    case 1: *lo = 2, *hi = 251; break;
    case 2: *lo = 251, *hi = 343; break;
    case 3: *lo = 343, *hi = 379; break;
    case 4: *lo = 379, *hi = 384; break;
    default: *lo = 1, *hi = 384; break;
    }
}

bool entry_ships(int n) {
    char name[table_name_size];
    return rolfsen_table(n, nullptr, nullptr, nullptr, name) && fileExists(name);
}

// a random entry of the kind whose file is found along the read path (the table does not ship every link),
// drawn as the plain draw would be while it finds one; 0 after a complaint when the kind has none
int draw_entry(int kind) {
    int lo = 0, hi = 0;
    kind_range(kind, &lo, &hi);
    std::vector<int> shipped;
    // Every entry of the range is looked up again on each draw, so a changed read path, prefix or
    // name style takes effect at once. Numbers are added in rising order, which the binary search
    // below relies on.
    for (int n = lo; n < hi; n++)
        if (entry_ships(n)) shipped.push_back(n);
    if (shipped.empty()) {
        char first[table_name_size], last[table_name_size];
        rolfsen_table(lo, nullptr, nullptr, nullptr, first);
        rolfsen_table(hi - 1, nullptr, nullptr, nullptr, last);
        snprintf(oi_comment, sizeof oi_comment, "!no file of table entries %d to %d (`%s' to `%s') found", lo, hi - 1,
                 first, last);
        complain(oi_comment);
        return 0;
    }
    // Draws over the whole range and rejects numbers without a file, rather than indexing the
    // list, so that the random sequence matches a plain draw whenever the first number has a file.
    // The loop can end because the list is not empty and lies within the range.
    for (;;) {
        const int n = rand_integer(lo, hi);
        if (std::binary_search(shipped.begin(), shipped.end(), n)) return n;
    }
}

}  // namespace

int rolfsen_table(int n, int* crossings, int* number, int* components, char* name) {
    if (n < 1 || n > table_entries) {
        output_it("index must be in the range from 1 to 384\n");
        return 0;
    }
    int x = 0, k = 0, c = 0;
    entry_class(n, &x, &k, &c);
    if (crossings) *crossings = x;
    if (number) *number = k;
    if (components) *components = c;
    if (name) {
        const char sep = catalog_writhe_names ? '_' : '.';
        // One-component names leave the component count out: entry 5 becomes 5.2, while entry 252
        // becomes 2.2.1, or 2_2_1 in the writhe style.
        if (c == 1)
            snprintf(name, table_name_size, "%s%d%c%d", gumby(zoo_catalogue), x, sep, k);
        else
            snprintf(name, table_name_size, "%s%d%c%d%c%d", gumby(zoo_catalogue), x, sep, c, sep, k);
    }
    return 1;
}

void load_a_random_knot(const char* word1, int int1, int int2, const char* word3, int npar) {
    load_a_random_knot(word1, "", int1, int2, word3, npar);
}

void load_a_random_knot(const char* word1, const char* word2, int int1, int int2, const char* word3, int npar) {
    if (scom(word1, "special")) {
        loadFromSpecialCollection();
        return;
    }
    int kind = int1;
    if (scom(word1, "vary")) {
        // The draw gives 1 to 99, so 29 of 99 outcomes choose a knot and the other 70 a
        // two-component link.
        kind = rand_integer(1, 100) < 30 ? 1 : 2;
    } else if (scom(word1, "catalog") || scom(word1, "catalogue")) {
        // Without an option word the setting is left alone and just reported; an unknown option
        // complains and then reports it too. No knot is loaded on this path.
        if (npar >= 2) {
            if (scom_igcase(word2, "vexiII") || scom_igcase(word2, "writhe"))
                catalog_writhe_names = true;
            else if (scom_igcase(word2, "ND") || scom_igcase(word2, "Nodarium"))
                catalog_writhe_names = false;
            else
                complain("unknown option, choose from: writhe Nodarium");
        }
        output_it("knot catalog is currently ");
        output_it(catalog_writhe_names ? "writhe\n" : "Nodarium\n");
        return;
    }
    const bool by_number = scom(word1, "number") || scom(word1, "name");
    if (scomStrict(word1, "cd")) {
        load_cd_knot(int2, word3, npar);
        return;
    }
    if (word1 && strcmp(word1, "newcd") == 0) {
        load_newcd_knot();
        return;
    }
    const int n = by_number ? int2 : draw_entry(kind);
    // A zero from draw_entry has already been complained about. A zero typed by the user goes on
    // to rolfsen_table, which prints the range message.
    if (n == 0 && !by_number) return;
    char name[table_name_size];
    int crossings, number, components;
    if (!rolfsen_table(n, &crossings, &number, &components, name)) return;
    if (par_verbose) output_it("%4d: ", n);
    // A third word of two or more characters is taken as a folder to put before the name; a single
    // character is ignored here.
    if (npar == 3 && word3 && strlen(word3) >= 2)
        load_file(std::string(word3) + "/" + name);
    else
        load_file(name);
    // Naming comes after the load because it applies to the knot just loaded. Links pass the
    // component count as the second value and the number as the third, in the order of their table
    // name.
    if (scom(word1, "name")) {
        if (components == 1)
            name_the_knot_old(crossings, number, 0, 2);
        else
            name_the_knot_old(crossings, components, number, 3);
    }
}

bool readinSpecialCollection() {
    bool found = false;
    open_file_complain_when_file_not_found = 0;
    const std::string path = getFullPathname("SpecialCollection.txt", found);
    FILE* f = found ? open_regular_file(path.c_str(), "r") : nullptr;
    if (!f) {
        complain("!can't find special collection database `SpecialCollection.txt'");
        return false;
    }
    specialCollection.clear();
    std::string line;
    int index = 0;
    auto take = [&]() {
        // Lines shorter than three characters are dropped without using up an index, so the keys
        // run from 0 without gaps. loadFromSpecialCollection depends on that, since it looks
        // entries up by a random number below the size.
        if (line.size() >= 3) specialCollection[index++] = SpecialEntry{line, 0};
        line.clear();
    };
    for (int c; (c = getc(f)) != EOF;) {
        if (c == '\n')
            take();
        else
            line += static_cast<char>(c);
    }
    // Takes a last line that has no line feed; after a final line feed the line is empty and is
    // dropped.
    take();
    fclose(f);
    // Starting every age at the collection's size puts it above the three-quarter threshold, so
    // each entry can be drawn at first.
    for (auto& [i, e] : specialCollection) e.age = index;
    output_it("%d knots & links loaded from the special collection\n", index);
    return true;
}

void loadFromSpecialCollection() {
    if (!special_collection_tried) {
        // Set before reading, so a missing file is complained about once and not on each call,
        // until forget_catalogue_lists clears the flag.
        special_collection_tried = true;
        readinSpecialCollection();
    }
    const int N = static_cast<int>(specialCollection.size());
    if (N == 0) return;
    // With 8 entries the threshold is 6, so an entry just drawn must sit out the next 6 draws.
    // Each draw resets one age, so at most 6 entries are too young at a time and at least 2 stay
    // eligible, which lets the loop below end.
    const int threshold = (3 * N) / 4;
    int r;
    for (;;) {
        r = rand_integer(0, N);
        if (par_debug_mode) printf("%d:%d ", r, specialCollection[r].age);
        if (specialCollection[r].age >= threshold) break;
    }
    if (par_debug_mode) {
        printf("\n");
        fflush(stdout);
    }
    load_file(specialCollection[r].file);
    // All ages go up first and the drawn one is then reset; the other order would leave it at 1
    // and shorten its wait by a draw.
    for (auto& [i, e] : specialCollection) e.age++;
    specialCollection[r].age = 0;
}

void load_cd_knot(int n, const char* letter, int npar) {
    char l = letter && letter[0] ? letter[0] : 'a';
    // The letter a, or no letter, means either folder with equal chance. Any other letter than c
    // is treated as d further down.
    if (npar < 3 || l == 'a') l = rand_uniform() < 0.5 ? 'c' : 'd';
    if (n == 0 || npar < 2) n = rand_integer(3, 9);
    // Keeps the index inside the count arrays and away from their zero entries. A random n is 3 to
    // 8 and passes.
    if (n < 3 || n > 8) {
        complain("!Bad catalogue number (%d).", n);
        return;
    }
    // Files are numbered from 0, so a count of 160 for c3 gives c3/0.k to c3/159.k.
    const int count = l == 'c' ? cd_knots_c_num[n] : cd_knots_d_num[n];
    char file[64];
    snprintf(file, sizeof file, "%c%d/%d.k", l == 'c' ? 'c' : 'd', n, rand_integer(0, count));
    load_file(file);
}

void load_newcd_knot() {
    // An empty list is the sole sign that the manifest has not been read, so a manifest that gave
    // no entries is read again on the next call.
    if (newcd_knot.empty()) {
        FILE* f = nullptr;
        if (!open_file("newcd/Manifest.txt", "r", &f)) return;
        char piece[102];
        while (fgets(piece, sizeof piece, f)) {
            std::string entry(piece);
            if (!entry.empty() && entry.back() == '\n') entry.pop_back();
            newcd_knot.push_back(entry);
        }
        fclose(f);
        output_it("found %d knots in newcd catalogue\n", static_cast<int>(newcd_knot.size()));
        if (newcd_knot.empty()) {
            complain("!no knots in newcd catalogue");
            return;
        }
    }
    const int r = rand_integer(0, static_cast<int>(newcd_knot.size()));
    // a file name, not a command line: nothing in the manifest reaches the decoder
    load_file("newcd/" + newcd_knot[static_cast<size_t>(r)]);
}

void forget_catalogue_lists() {
    specialCollection.clear();
    // The flag must go with the list, or the collection would stay empty and never be read again.
    special_collection_tried = false;
    newcd_knot.clear();
}

void init_random_knot_number(int n) {
    selection.clear();
    if (n >= 385) {
        complain("Number too large.");
        n = 25;
    }
    // A negative n becomes 0 before the conversion, which would otherwise turn it into a huge
    // unsigned capacity.
    selection_capacity = n > 0 ? static_cast<size_t>(n) : 0;
}

int new_random_knot_number(int ncomp) {
    constexpr int budget = 1000;
    // Wrong component counts and repeats use up the same budget, which is fresh for each call. It
    // ends the search when no entry can qualify, as with ncomp 9.
    for (int refused = 0; refused < budget; refused++) {
        const int n = rand_integer(1, table_entries);
        if (ncomp != 0) {
            int components = 0;
            rolfsen_table(n, nullptr, nullptr, &components, nullptr);
            if (components != ncomp) continue;
        }
        if (std::find(selection.begin(), selection.end(), n) != selection.end()) continue;
        // Once the selection is full, further numbers are still returned but no longer recorded.
        if (selection.size() < selection_capacity) selection.push_back(n);
        return n;
    }
    complain("!Giving up after %d trys.", budget);
    return -1;
}

void print_random_selection(int n, const char* word, int value, int npar) {
    const int ncomp = npar == 3 && scom(word, "ncomp") ? value : 0;
    init_random_knot_number(n);
    char text[128];
    for (int i = 0; i < n; i++) {
        const int k = new_random_knot_number(ncomp);
        // A failed draw prints no block, but its position still counts, so the letters of its
        // psout name are skipped.
        if (k == -1) continue;
        char name[table_name_size];
        int crossings, number, components;
        rolfsen_table(k, &crossings, &number, &components, name);
        snprintf(text, sizeof text, "\nload %s\n", name);
        output_it(text);
        if (par_twisting_angle != 0) {
            snprintf(text, sizeof text, "twist = %f\n", par_twisting_angle);
            output_it(text);
        }
        output_it("twfix\n");
        if (components > 1)
            snprintf(text, sizeof text, "name %d %d %d\n", crossings, components, number);
        else
            snprintf(text, sizeof text, "name %d %d\n", crossings, number);
        output_it(text);
        // The names run from a blank and a (i = 0) to a blank and z (i = 25), then aa for i = 26
        // and ab for i = 27.
        const char first = i < 26 ? ' ' : static_cast<char>('a' + i / 26 - 1);
        snprintf(text, sizeof text, "psout %c%c\n", first, static_cast<char>('a' + i % 26));
        output_it(text);
        output_it("rot unit\n");
    }
    output_it("\n");
}
