// cross_sections.cpp — the shape table and the `xsection` command.
#include "render/cross_sections.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/filament.h"
#include "model/knot.h"

namespace {
// both maps always hold the same names; std::string compares byte-wise, as the listing wants
std::map<std::string, std::vector<Nodarium::Point>> shapes;
std::map<std::string, std::vector<int>> shape_triangles;
int automatic_name_counter = 0;

// ", N triangle[s]" into text (nothing for no triangles)
void triangle_phrase(char* text, size_t size, int triangles) {
    if (triangles > 0) snprintf(text, size, ", %d triangle%s", triangles, triangles == 1 ? "" : "s");
    else if (size > 0) text[0] = 0;
}

}  // namespace

void pluralHelp(int n) {
    char text[64];
    triangle_phrase(text, sizeof text, n);
    output_it(text);
}

void xsectInstall(const std::string& name, const std::vector<Nodarium::Point>& points,
                  const std::vector<int>& triangles) {
    // Both tables are written together, which keeps their names in step; the lookups below rely on
    // that.
    shapes[name] = points;
    shape_triangles[name] = triangles;
    char tail[64] = "";
    // Three indices make one triangle, so 6 indices are reported as 2 triangles; fewer than 3 add
    // nothing to the message.
    if (triangles.size() >= 3) triangle_phrase(tail, sizeof tail, static_cast<int>(triangles.size() / 3));
    snprintf(output_buffer, sizeof output_buffer, "xsection `%s' installed with %d points%s\n", name.c_str(),
             static_cast<int>(points.size()), tail);
    output_it(output_buffer);
}

// Returns a copy, so callers may change it freely. found is what separates a missing name from a
// shape installed without points. For a missing name, triangles is left as it was.
std::vector<Nodarium::Point> xsectGet(const std::string& name, std::vector<int>* triangles, bool* found) {
    const auto at = shapes.find(name);
    if (at == shapes.end()) {
        if (found) *found = false;
        return {};
    }
    if (found) *found = true;
    if (triangles) *triangles = shape_triangles[name];
    return at->second;
}

std::vector<Nodarium::Point> xsectCircular(int n) {
    std::vector<Nodarium::Point> points;
    if (n < 1) return points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        // The product is a double before the division, so i / n is never cut to a whole number.
        // For n = 4 the corners are (10, 0), (0, 10), (-10, 0) and (0, -10); the first is not
        // repeated at the end.
        const double angle = 2 * M_PI * i / n;
        points.emplace_back(10 * cos(angle), 10 * sin(angle), 0);
    }
    return points;
}

void xsectList() {
    for (const auto& [name, points] : shapes) {
        char tail[64] = "";
        const std::vector<int>& triangles = shape_triangles[name];
        if (triangles.size() >= 3) triangle_phrase(tail, sizeof tail, static_cast<int>(triangles.size() / 3));
        snprintf(output_buffer, sizeof output_buffer, "%s: %d points%s\n", name.c_str(),
                 static_cast<int>(points.size()), tail);
        output_it(output_buffer);
    }
}

void xsectCopyToArena(const std::string& name) {
    bool found = false;
    const std::vector<Nodarium::Point> points = xsectGet(name, nullptr, &found);
    // Leaves before the knot is touched, so a wrong name keeps the current one.
    if (!found) return complain("!xsect `%s' not found", name.c_str());
    Knot k;
    k.filaments.emplace_back(points, true);
    k.copyToClassic();
    par_dirty = 1;
}

void xsectLookup(const std::string& name) {
    if (shapes.find(name) == shapes.end()) output_it("xsect `%s' not found\n", name.c_str());
}

// Does not look in the table, so a shape already installed under the same name would be replaced.
// Names up to xsect999 fit the limit of eight characters.
std::string xsectAutomaticName() { return "xsect" + std::to_string(automatic_name_counter++); }

// Clears both tables together, since a name left in only one would break their pairing.
void xsectInit() {
    shapes.clear();
    shape_triangles.clear();
    automatic_name_counter = 0;
}
