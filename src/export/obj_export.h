// obj_export.h — the simpler writers of the tube and the bead polygon: the two-pass OBJ mesh (`objout`,
// one file per component; the JVX export reuses its passes), the line OBJ (`lobjout`), the random
// vertex sample (`vertex`), the scene-description faces (`psdl`), a raw binary quad dump and the
// "add object" triangle list.
#pragma once

// put before and after the numbers of every point and face line of the OBJ passes
extern char pointset_prefix[16], pointset_postfix[16], faceset_prefix[16], faceset_postfix[16];
// 1: the OBJ passes write "vn" lines and faces with doubled indices
extern int wavefront_output_normals;
// the first quad number of the closing ring of the component being written
extern int num_last_wavefront_vertex;
// the largest number of components `objout` writes
extern int number_obj_file_limit;
// the scene-description writer's shader and its broken-surface switch
extern char* alias_knot_shader_name;
extern int alias_broken_surface;
// the running patch number of the "add object" writer and of the Bezier patches
extern int optik_patch_number;
// the surface named after every "add object" triangle
extern char optik_patch_surface_name[16];

// `objout`: [FILE], normals FILE, or maxcomps N (ints[2] its value)
void output_knot_to_OBJ(const char* word1, const char* word2, int int2, int npar);
// the OBJ of a one-component knot: 1 on success, 0 on failure
int output_knot_to_wavefront_single_component(const char* word1, const char* word2, int npar);
// `lobjout` [FILE]
void lobjout(const char* word1, int npar);
// `vertex` [FILE [P]]
void output_knot_to_vertex_list(const char* file, int npar, double probability);
// `psdl` [FILE [SHADER [broken]]]
void output_knot_to_Alias(const char* word1, const char* word2, const char* word3, int npar);
// the quad count, then every quad's corners each with its normal, as doubles in machine order (".rpf")
void output_knot_as_raw(const char* file, const char* word, int npar);

void wavefront_pass1_end_polygon();
// after pass 1 of an open tube: its last ring's points, which no later quad writes, and the face
// numbering without a closing ring; the number of points written
int wavefront_pass1_end_open_tube();
void wavefront_pass1_end_polygon_broken();
void wavefront_pass2_end_polygon();
void wavefront_pass2_end_polygon_broken();
void alias_end_polygon();
void raw_polygon_format_end_polygon();
void optik_begin_polygon();
void optik_vertex(double* v);
void optik_normal(double* n);
void optik_end_polygon();
