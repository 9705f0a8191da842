// emission_writers.cpp — the exporters' rows of the table of drawing styles; the mesh, surface and path
// writers live with their exports, the PostScript ones stand here in their least form.
#include "export/emission_writers.h"

#include "render/companion.h"
#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/drawing_styles.h"

// the writers of the mesh, surface and path exports are defined with their exports
#include "export/drawn_file.h"
#include "export/dxf.h"
#include "export/mesh_writers.h"
#include "export/obj_export.h"


namespace {
constexpr StyleSlot K = StyleSlot::keep, N = StyleSlot::none;

// a file's quad writer writes nothing more once the interrupt stopped the file
template <void (*write)()>
void stoppable() {
    if (!drawing_file_stopped()) write();
}

// the PostScript writers begin each quad in the projection the PostScript options choose
void choose_PostScript_begin() {
    pfun_begin_quad = par_psp_perspective ? PostScript_persp_begin_polygon : PostScript_begin_polygon;
}
void choose_broken_PostScript_begin() {
    pfun_begin_quad = par_psp_perspective ? broken_PostScript_persp_begin_polygon : broken_PostScript_begin_polygon;
}

// in the order of the prefix tests; the files' quad writers stop at the interrupt (PostScript's and the
// companion's are quick)
const DrawingStyle writer_styles[] = {
    {"postscript", true, nullptr, N, PostScript_end_polygon, K, nullptr, N, K, false, true, nullptr, choose_PostScript_begin},
    {"broken-postscript", true, nullptr, N, PostScript_end_polygon, K, nullptr, N, K, false, true, nullptr,
     choose_broken_PostScript_begin},
    {"companion", true, nullptr, N, companion_end_polygon, K, nullptr, N, K, false, true},
    {"optik", true, optik_begin_polygon, K, stoppable<optik_end_polygon>, K, optik_vertex, K, K, false, false, optik_normal},
    {"NURBS", true, nullptr, N, stoppable<NURBS_Bezier_end_polygon>, K, nullptr, N, K, false, true},
    {"wavefront-1", true, nullptr, N, stoppable<wavefront_pass1_end_polygon>, K, nullptr, N, K, false, false},
    {"bwavefront-1", true, nullptr, N, stoppable<wavefront_pass1_end_polygon_broken>, K, nullptr, N, K, false, false},
    {"alias", true, nullptr, N, stoppable<alias_end_polygon>, K, nullptr, N, K, false, false},
    {"wavefront-2", true, nullptr, N, stoppable<wavefront_pass2_end_polygon>, K, nullptr, N, K, false, false},
    {"StL", true, nullptr, N, stoppable<StL_end_polygon>, K, nullptr, N, K, false, false},
    {"bwavefront-2", true, nullptr, N, stoppable<wavefront_pass2_end_polygon_broken>, K, nullptr, N, K, false, false},
    {"raw", true, nullptr, N, stoppable<raw_polygon_format_end_polygon>, K, nullptr, N, K, false, false},
    {"path", true, nullptr, N, stoppable<knot_path_end_polygon>, K, nullptr, N, K, false, true},
    {"rawpath", true, nullptr, N, stoppable<knot_raw_path_end_polygon>, K, nullptr, N, K, false, true},
    {"vertex", true, nullptr, N, stoppable<vertex_end_polygon>, K, nullptr, N, K, false, false},
    {"polygon-dxf", true, nullptr, N, stoppable<polygon_dxf_end_polygon>, K, nullptr, N, K, false, false},
    {"broken-polygon-dxf", true, nullptr, N, stoppable<broken_polygon_dxf_end_polygon>, K, nullptr, N, K, false, false},
    {"3dface-dxf", true, nullptr, N, stoppable<polygon_3dface_dxf_end_polygon>, K, nullptr, N, K, false, false},
    {"broken-3dface-dxf", true, nullptr, N, stoppable<broken_polygon_3dface_dxf_end_polygon>, K, nullptr, N, K, false, false},
};
}  // namespace

void install_emission_writers() {
    install_writer_styles(writer_styles, static_cast<int>(sizeof writer_styles / sizeof writer_styles[0]));
}
