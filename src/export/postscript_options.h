// postscript_options.h — the settings every PostScript writer reads: the option store of `psoption`,
// the page-size table of the resource folder, the current page and its square box.
#pragma once

#include "foundation/word_size.h"

#include <string>

// the box the picture is fitted to: 0 square, 1 fullpage, 2 smallest
extern int psfile_boundingbox_mode;
// printf format of one coordinate pair: the user's format twice, a blank after each
extern std::string psfile_output_format;
// PostScript font of the knot's name
extern std::string psfile_output_font;
// extension appended to output names that do not already end in it (case ignored)
extern std::string psfile_extension;
// stored and listed only; empty when "none"
extern std::string psfile_arrows;
extern std::string psfile_xxx_names;
// raw PGM texture of psmode 30
extern std::string psfile_texture;
// four numbers (least x, least y, greatest x, greatest y) replacing the picture's extent; empty: none
extern std::string psfile_phantom_knot;
// write the knot's name under the picture
extern int psfile_output_knot_name;
// the procedure that draws one flat patch
extern std::string psout_Patch_name;

// one entry of the page-size table, in file order
struct PsoutPagesize {
    std::string name, width_text, height_text;
    double width, height;  // in PostScript points
    PsoutPagesize* next;
};
extern PsoutPagesize *pagesize_head, *pagesize_tail;

// the current page in points, its name (a table name, "custom" or "letter") and its square box
extern double page_width, page_height;
extern std::string page_size_name;
extern int ps_square_llx, ps_square_lly, ps_square_urx, ps_square_ury;

// the handler of `psoption`: words[1..npar] the option and its values
void set_PostScript_option(char words[][command_word_size], int npar);
// the options back to their defaults; the first call also reads the page-size table
void init_PostScript_options();
// the option listing of `psoption` alone
void blurtPostScriptOptions();

// a dimension in points: a plain number, or a number with the unit mm, in, cm or ft; 0 after a complaint
double new_psout_pagesize_dim(const char* text);
// appends an entry to the page-size table
void new_psout_pagesize(const char* name, const char* width_text, const char* height_text);
// the `pagesize` option with its words (npar counts "pagesize" itself)
void set_PostScript_pagesize(const char* word1, const char* word2, int npar);
// the page becomes w by h points with its square box; false after the zero-size complaint
bool set_PostScript_pagesize_aux(double w, double h);
// reads the page-size table from the file (a missing file is no error)
void read_psout_pagesizes(const char* path);

// true when the text is one %[flags][width][.precision] conversion of f, e, E, g or G, "%%" allowed
bool valid_coordinate_format(const char* text);
// the four numbers of the phantom extent; false when there is none (or it does not read as four numbers)
bool phantom_extent(double& xmin, double& ymin, double& xmax, double& ymax);

// the named knot's old label in a picture: its numbers, and the notice that the option has been removed
void write_named_knot_remnant();
