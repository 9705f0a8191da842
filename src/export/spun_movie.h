// spun_movie.h — movies of the spun knot rendered by an outside renderer of scene-description files:
// each frame the surface is turned, written as a NURBS patch and spliced into a template scene in
// place of a named patch, and the renderer is run for that frame.
#pragma once

// 0 the outside program "renderer", 1 "raytracer"
extern int alias_run_command;
// the shader, the patch the frames replace, the template's name in the folder "sdl" (null until set)
extern char* alias_run_shader;
extern char* alias_run_patch;
extern char* alias_run_sdl;

// stores a copy of text in *string: an empty text is refused, one of 26 characters or more cut to 24
void alias_string_alloc(char** string, const char* text);
// `asmsetup [option value]`: sets one setting (option by prefix), fills the defaults and reports them all
void alias_spun_movie_setup(const char* option, const char* value);
// `asmovie frames da db dc`: frames rendered, the angles turned by da, db, dc degrees between them;
// 1 when done, 0 when refused
int alias_movie_4dknots(int frames, double da, double db, double dc);
// splits the template around its patch into SDL name + ".temp.beg" and ".temp.end"; 1, or 0
int alias_spun_movie_create_sdl_files();
// one frame: the patch spliced into "sdl/" + SDL name + ".temp" and the renderer run on it
int alias_render();
