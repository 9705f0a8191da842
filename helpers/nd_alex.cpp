// nd_alex.cpp — the Alexander polynomial of a knot from its bridges file on standard input.
//
// The file: a blank line, the crossing count N, then a line "over sign" per crossing in the order the
// knot passes under them (the matrix and its determinant: alexander.h).
//
//   nd_alex -numeric v   prints |Δ(v)| alone on a line
//   nd_alex -maple       writes a Maple script printing "Nodarium poly is [...]" and "Nodarium Det = N"
//   nd_alex -mathm       the same for Mathematica, with {...}
//
// A long polynomial goes over several result lines, each broken after a comma: a result line that ends
// in a comma goes on in the next one, and the program joins them.
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alexander.h"

namespace {

bool read_bridges(std::vector<AlexCrossing>& crossings) {
    long n = 0;
    if (scanf("%ld", &n) != 1) return true;  // an empty file is a trivial knot
    if (n < 0 || n > 100000) return false;
    crossings.resize(static_cast<size_t>(n));
    for (auto& c : crossings) {
        if (scanf("%ld %d", &c.over, &c.sign) != 2) return false;
        if (c.over < 1 || c.over > n || (c.sign != 1 && c.sign != -1)) return false;
    }
    return true;
}

// characters of one result line, "Nodarium" included: a terminal's width, far below the 349 the
// program reads of a line
constexpr size_t result_width = 78;

// "poly is [c0, c1, ...]" (open and close the list's brackets) as result lines without their prefix,
// broken after a comma before a line would pass result_width; a coefficient longer than that (hundreds
// of digits, beyond the diagrams the program sends) stands on a line of its own
std::vector<std::string> polynomial_lines(const fmpz_poly_t delta, char open, char close) {
    std::vector<std::string> lines{std::string(" poly is ") + open};
    const size_t room = result_width - 8;
    const long length = fmpz_poly_length(delta);
    for (long i = 0; i < length; i++) {
        char* c = fmpz_get_str(nullptr, 10, fmpz_poly_get_coeff_ptr(delta, i));
        std::string item = c;
        flint_free(c);
        item += i + 1 < length ? ',' : close;
        std::string& line = lines.back();
        const bool first = line.back() == open;
        if (!first && line.size() + 1 + item.size() > room) lines.push_back(" " + item);
        else line += (first ? "" : " ") + item;
    }
    if (length == 0) lines.back() += close;
    return lines;
}

std::string absolute_value_at(const fmpz_poly_t delta, long v) {
    fmpz_t x, r;
    fmpz_init(x);
    fmpz_init(r);
    fmpz_set_si(x, v);
    fmpz_poly_evaluate_fmpz(r, delta, x);
    fmpz_abs(r, r);
    char* c = fmpz_get_str(nullptr, 10, r);
    std::string s = c;
    flint_free(c);
    fmpz_clear(x);
    fmpz_clear(r);
    return s;
}

int usage() {
    fprintf(stderr, "usage: ND-alex -numeric v | -maple | -mathm  < bridges-file\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    long value = 0;
    if (mode == "-numeric") {
        if (argc < 3) return usage();
        char* end = nullptr;
        value = strtol(argv[2], &end, 10);
        if (!end || *end) return usage();
    } else if (mode != "-maple" && mode != "-mathm") {
        return usage();
    }
    std::vector<AlexCrossing> crossings;
    if (!read_bridges(crossings)) {
        fprintf(stderr, "ND-alex: unreadable bridges file\n");
        printf("0\n");
        return 1;
    }
    fmpz_poly_t delta;
    fmpz_poly_init(delta);
    if (!alexander_polynomial(crossings, delta)) {
        fprintf(stderr, "ND-alex: the crossings are not those of a knot diagram\n");
        printf("0\n");
        fmpz_poly_clear(delta);
        return 1;
    }
    const std::string det = absolute_value_at(delta, -1);
    if (mode == "-numeric") {
        printf("%s\n", absolute_value_at(delta, value).c_str());
    } else if (mode == "-maple") {
        for (const std::string& line : polynomial_lines(delta, '[', ']'))
            printf("printf(\"Nodarium%s\\n\");\n", line.c_str());
        printf("printf(\"Nodarium Det = %s\\n\");\n", det.c_str());
        printf("quit;\n");
    } else {
        for (const std::string& line : polynomial_lines(delta, '{', '}'))
            printf("Print[\"Nodarium%s\"];\n", line.c_str());
        printf("Print[\"Nodarium Det = %s\"];\n", det.c_str());
        printf("Quit[];\n");
    }
    fmpz_poly_clear(delta);
    return 0;
}
