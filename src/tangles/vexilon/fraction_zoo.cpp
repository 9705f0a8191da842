// fraction_zoo.cpp — the fraction tables and the rational zoos.
#include "tangles/vexilon/fraction_zoo.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"

// Loads named fractions from a text file into one of two tables, finds them again by p and q, and
// fills zoos with bare pairs from a binary file or a vector. current_fzoo chooses the table for
// reading and for lookup alike, so read_fractions has to succeed for that table before
// find_fraction can match anything. Both zoo loaders set the zoo's count last, once its numerators
// and denominators are in place.
FractionTable fzoo[2] = {{0, {}, "ConwayFractions.txt"}, {0, {}, "ConwayFractionsLinks.txt"}};
int current_fzoo = 0;
int rpath_show_rolfsen = 1;
RatZoo* distZoo = nullptr;
RatZoo* f1g1Zoo = nullptr;
RatZoo* f2g2Zoo = nullptr;
RatZoo* tangZoo = nullptr;
int which_fraction_to_set = 0;
int tsolver_load_zoo_index[4] = {0, 0, 0, 0};
int tsolver_fzoo_mode = 1;

int read_fractions() {
    FractionTable& t = fzoo[current_fzoo];
    if (t.count > 0) return t.count;
    FILE* stream = nullptr;
    if (!open_file(t.file.c_str(), "r", &stream)) return 0;
    char line[103];
    int count = 0;
    // The count must open the first line; without it count becomes 0 and the range test below
    // rejects the file.
    if (!fgets(line, sizeof line, stream) || sscanf(line, "%d", &count) != 1) count = 0;
    // the rest of an overlong first line is not a fraction
    if (!strchr(line, '\n')) {
        int c;
        while ((c = fgetc(stream)) != EOF && c != '\n') {
        }
    }
    if (count <= 0 || count > fraction_table_limit) {
        complain("!Strange value of `%d' found for number of fractions.", count);
        fclose(stream);
        return 0;
    }
    // Entries gather in a local vector first, so a bad line midway leaves the table at count 0 and
    // a later call reads the file again.
    std::vector<FractionEntry> entries;
    for (int i = 0; i < count; i++) {
        char name[103] = "";
        int p = 0, q = 0;
        if (fscanf(stream, "%102s%d%d", name, &p, &q) != 3) {
            complain("!line #%d contains anomolous information of a disturbing sort!", i + 2);
            fclose(stream);
            return 0;
        }
        FractionEntry e;
        // A mark is dropped wherever it stands in the name: "31^" gives the name "31" and the
        // display "31*".
        for (const char* c = name; *c; c++) {
            if (*c == '*' || *c == '^')
                e.marked = 1;
            else
                e.name += *c;
        }
        e.display = e.marked ? e.name + "*" : e.name;
        e.p = p;
        e.q = q;
        entries.push_back(e);
    }
    fclose(stream);
    t.entries = entries;
    t.count = count;
    if (par_debug_mode || par_verbose >= 3)
        print_formatted("%d fractions read from file `%s'.\n", t.count, t.file.c_str());
    return t.count;
}

const FractionEntry* find_fraction(int p, int q) {
    if (!rpath_show_rolfsen) return nullptr;
    const FractionTable& t = fzoo[current_fzoo];
    // Only the exact pair matches, since nothing is reduced here: 2/6 does not find 1/3. The
    // result points into the table's own vector.
    for (const FractionEntry& e : t.entries)
        if (e.p == p && e.q == q) return &e;
    return nullptr;
}

void make_rat_zoos() {
    if (!distZoo) distZoo = new RatZoo();
    if (!f1g1Zoo) f1g1Zoo = new RatZoo();
    if (!f2g2Zoo) f2g2Zoo = new RatZoo();
}

bool tsolver_read_fractions(const char* file, int n, RatZoo* zoo) {
    if (!zoo) {
        complain("!tsolver_read_fractions(): null pointer");
        return false;
    }
    // The old count goes first, so a failed read leaves the zoo showing nothing.
    zoo->count = 0;
    FILE* stream = nullptr;
    if (n < 0 || !open_file_silently(file, "r", &stream)) {
        complain("!Can't open file.");
        return false;
    }
    // the tables grow with what the file holds: the count alone sizes nothing
    zoo->numerators.clear();
    zoo->denominators.clear();
    for (int i = 0; i < n; i++) {
        int pq[2];
        const size_t first = fread(&pq[0], sizeof(int), 1, stream);
        // The second int is tried only after the first arrived, so the message's last two numbers
        // tell where the data stopped: "1 0" is a numerator without its denominator.
        const size_t second = first == 1 ? fread(&pq[1], sizeof(int), 1, stream) : 0;
        if (first != 1 || second != 1) {
            char text[160];
            snprintf(text, sizeof text, "!End of file reached before end of data (got %d pairs, expecting %d), %d %d", i,
                     n, static_cast<int>(first), static_cast<int>(second));
            complain(text);
            zoo->numerators.clear();
            zoo->denominators.clear();
            fclose(stream);
            return false;
        }
        zoo->numerators.push_back(pq[0]);
        zoo->denominators.push_back(pq[1]);
    }
    fclose(stream);
    print_formatted("%d fractions read (old method)\n", n);
    zoo->count = n;
    return true;
}

bool tsolverReadFractions(const std::vector<std::pair<int, int>>& pairs, int n, RatZoo* zoo) {
    // This test comes before the zoo is touched, so a mismatch keeps its former contents.
    if (static_cast<int>(pairs.size()) != n) {
        complain("!number expected (%d) != number found (%d)", n, static_cast<int>(pairs.size()));
        return false;
    }
    if (!zoo) {
        complain("!tsolver_read_fractions(): null pointer");
        return false;
    }
    print_formatted("reading %d tangles (new method)\n", n);
    zoo->numerators.resize(static_cast<size_t>(n));
    zoo->denominators.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        zoo->numerators[static_cast<size_t>(i)] = pairs[static_cast<size_t>(i)].first;
        zoo->denominators[static_cast<size_t>(i)] = pairs[static_cast<size_t>(i)].second;
    }
    print_formatted("%d fractions read (new method)\n", n);
    zoo->count = n;
    return true;
}

void set_tsolver_fzoo_mode(int, int value) {
    // The start indices are cleared for any value, while a value other than 1 or 2 keeps the
    // current table.
    for (int& k : tsolver_load_zoo_index) k = 0;
    if (value == 1)
        current_fzoo = 0;
    else if (value == 2)
        current_fzoo = 1;
}
