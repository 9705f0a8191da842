// wire_frame.cpp — the PostScript wire frame of drawing mode 102.
#include "scene/fourd/wire_frame.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "scene/fourd/spin.h"

namespace {
// Collects edges of the spun surface in a scratch file and turns them into a depth-sorted
// PostScript picture. The calls run in the order open, write for each record, close: the writer
// and the closer do nothing while segment_file is null, and the opener drops a file still open
// from before. segment_name keeps the scratch path between the calls, so that the closer can read
// the file back and remove it.
FILE* segment_file = nullptr;
char segment_name[400] = "";

// the leading number of a line as a numeric sort reads it
double leading_number(const std::string& line) {
    const char* p = line.c_str();
    while (*p == ' ' || *p == '\t') p++;
    double sign = 1;
    if (*p == '-') sign = -1, p++;
    double value = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); p++) value = value * 10 + (*p - '0');
    // For "-2.5" the loop above gives 2, this part adds 5 * 0.1, and the sign makes it -2.5.
    // Exponents are not read: "1e3" counts as 1.
    if (*p == '.') {
        double scale = 0.1;
        for (p++; isdigit(static_cast<unsigned char>(*p)); p++, scale /= 10) value += (*p - '0') * scale;
    }
    return sign * value;
}
}  // namespace

void sort_lines_numerically(std::vector<std::string>& lines) {
    std::vector<std::pair<double, std::string>> keyed;
    keyed.reserve(lines.size());
    // The key is worked out before the pair takes over the string, since std::move alone moves
    // nothing.
    for (std::string& l : lines) keyed.emplace_back(leading_number(l), std::move(l));
    std::sort(keyed.begin(), keyed.end());
    for (size_t k = 0; k < keyed.size(); k++) lines[k] = std::move(keyed[k].second);
}

bool open_PostScript_line_segment_file() {
    if (segment_file) abandon_file(segment_file);
    unique_file_name(segment_name);
    segment_file = open_for_replacing(segment_name, "w");
    if (!segment_file) complain("!can't open scratch file `%s'", segment_name);
    return segment_file != nullptr;
}

void write_PostScript_line_segments(const SpinSegment4d& s) {
    if (!segment_file) return;
    const double(*c)[3] = s.projected;
    // The first field is the mean z of the two ends: ends at 1 and 3 give 2.000000.
    fprintf(segment_file, "%f   %f %f   %f %f\n", 0.5 * (c[0][2] + c[1][2]), c[0][0], c[0][1], c[1][0], c[1][1]);
    fprintf(segment_file, "%f   %f %f   %f %f\n", 0.5 * (c[2][2] + c[1][2]), c[2][0], c[2][1], c[1][0], c[1][1]);
}

void close_PostScript_line_segment_file() {
    if (!segment_file) return;
    const bool written = close_file(segment_file);
    // Cleared even when the close failed, so that the next open does not abandon a file already
    // closed.
    segment_file = nullptr;
    // the segments did not all reach the scratch file: no picture from part of them
    if (!written) return;
    output_it("Sorting ... ");
    fflush(stdout);
    std::vector<std::string> lines;
    if (FILE* in = fopen(segment_name, "r")) {
        char line[400];
        while (fgets(line, sizeof line, in)) {
            line[strcspn(line, "\n")] = 0;
            lines.emplace_back(line);
        }
        fclose(in);
    }
    sort_lines_numerically(lines);
    // The lines are in memory by now, so the scratch file can go even if writing is refused below.
    remove_temporary_files(segment_name);
    if (writing_refused("the wire frame")) return;
    FILE* out = open_for_replacing("spun-knot.ps", "w");
    if (!out) {
        complain("!can't open file `%s'", "spun-knot.ps");
        return;
    }
    output_it("Done.\nCopying prologue files ... ");
    copy_file_to_output(nodarium_resource_directory, "ps/adjbbox.ps", out);
    copy_file_to_output(nodarium_resource_directory, "ps/spun-knot-wire-frame.pro", out);
    output_it("Done.\nCopying data file ... ");
    for (const std::string& l : lines) {
        char f[5][64] = {};
        // The fields are copied as text, which keeps the coordinates digit for digit. The depth in
        // f[0] has done its work in the sort and is left out.
        if (sscanf(l.c_str(), "%63s %63s %63s %63s %63s", f[0], f[1], f[2], f[3], f[4]) == 5)
            fprintf(out, "%s %s %s %s P\n", f[1], f[2], f[3], f[4]);
    }
    output_it("Done.\n");
    fputs("\n\ngrestore\n\nshowpage\n\n", out);
    if (close_file(out)) output_it("Data written to file `spun-knot.ps'.\n");
}
