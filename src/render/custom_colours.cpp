// custom_colours.cpp — the knot drawn from the custom bead and cylinder colour records.
#include "render/custom_colours.h"

#include "model/arrays.h"
#include "model/iterators.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/materials.h"

void draw_cbc_cylinder(int bead, int) {
    const BeadCylRecord& r = beadcyl[static_cast<size_t>(bead)];
    set_alpha("cyl", r.cyl_alpha, 1);
    new_set_material_rgb("cyl", r.cyl_colour[0], r.cyl_colour[1], r.cyl_colour[2], "", 4);
    draw_cylinder(location[bead], location[next_bead[bead]], r.cyl_radius);
    set_alpha("bead", r.bead_alpha, 1);
    new_set_material_rgb("bead", r.bead_colour[0], r.bead_colour[1], r.bead_colour[2], "", 4);
    draw_bead(bead, r.bead_radius, nullptr);
}

void customBeadsCylsDraw() {
    // the arrays may have grown since the records were last grown
    cbcAlloc();
    for_all_cylinders(draw_cbc_cylinder);
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        // drawn in whatever opacity the bead material last had
        const BeadCylRecord& r = beadcyl[static_cast<size_t>(links[c].last)];
        new_set_material_rgb("bead", r.bead_colour[0], r.bead_colour[1], r.bead_colour[2], "", 4);
        draw_bead(links[c].last, r.bead_radius, nullptr);
    }
}
