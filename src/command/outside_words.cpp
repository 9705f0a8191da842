// outside_words.cpp — the words a line from outside may run. A knot file's own command line and a line from
// the network come from whoever made the file or reached the port, and run with the user's rights: such a
// line may set parameters, colours, materials, the drawing style and the view, and change the knot itself,
// and nothing else. A word not in this table is refused from outside, whatever it does; a word that both
// sets and stores (a command line, a file name, a folder to run later or to read or write elsewhere) has a
// check that lets only its setting forms through.
#include "command/outside_words.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"

namespace {

using Words = char (*)[command_word_size];

// the refusals a check gives
constexpr OutsideRefusal allowed{};
OutsideRefusal refuse(int named, const char* doing) { return OutsideRefusal{named, doing}; }

constexpr const char* runs_later = "store command lines";
constexpr const char* writes = "write files";

bool four(const char* word, const char* option) { return strncmp(word, option, 4) == 0; }

// `frame`: running frames and their settings; the lines a frame set runs (command, begin, end, abort) stay
// the user's
OutsideRefusal frame_check(Words words, int*, int npar) {
    if (npar == 2 && strcmp(words[1], "verbose") != 0) return refuse(2, runs_later);
    return allowed;
}

// `until`: a loop runs now, under the gate; the lines run at its end are kept for the user's loops
OutsideRefusal until_check(Words words, int*, int npar) {
    if (npar >= 1 && scom(words[1], "execute")) return refuse(2, runs_later);
    return allowed;
}

// `head`: the head display; the line run when the timed head has grown is kept
OutsideRefusal head_check(Words words, int*, int npar) {
    if (npar >= 4 && words[1][0] && scom(words[1], "tset")) return refuse(2, runs_later);
    return allowed;
}

// `path`: shows the folder lists; any other form changes where files are read, written and run from
OutsideRefusal path_check(Words, int*, int npar) {
    return npar == 0 ? allowed : refuse(1, "change the search paths");
}

// `braid`: builds a knot; its TeX option writes a file
OutsideRefusal braid_check(Words words, int*, int npar) {
    for (int k = 1; k <= npar; k++)
        if (scom(words[k], "-TeX") || scom(words[k], "-tex")) return refuse(1, writes);
    return allowed;
}

// `lua`: code runs in the line's own interpreter (no os, no io, a budget), whose command lines come back
// through this gate; hooks, files and the user's interpreters are out of its reach
OutsideRefusal lua_check(Words words, int*, int npar) {
    const char* option = npar >= 1 ? words[1] : "";
    for (const char* safe : {".", "exec", "test", "stack", "version"})
        if (strcmp(option, safe) == 0) return allowed;
    for (const char* hook : {"relax", "draw", "resize"})
        if (strcmp(option, hook) == 0) return refuse(2, "define Lua hooks");
    for (const char* users : {".vm", "push", "begin", "close", "tm"})
        if (strcmp(option, users) == 0) return refuse(2, "reach the user's Lua interpreters");
    for (const char* file : {"run", "do", "rerun", "dovm"})
        if (strcmp(option, file) == 0) return refuse(2, "run Lua files");
    return refuse(npar >= 1 ? 2 : 1, "run it");
}

// `txt`: the labels' style and visibility; a label or button made or changed may carry a line that runs at
// a click, and label files are read from elsewhere
OutsideRefusal txt_check(Words words, int*, int npar) {
    if (npar < 1) return allowed;
    const char* w = words[1];
    if (strcmp(w, "on") == 0 || strcmp(w, "off") == 0 || strcmp(w, "pop") == 0) return allowed;
    for (const char* setting : {"init", "colo", "bcol", "fcol", "scol", "sfco", "reco", "bord", "fill", "sele",
                                "subw", "auto", "hide", "awak", "hspa", "voff", "expi", "togg", "righ", "left",
                                "cent", "dept", "list", "butt", "push"})
        if (four(w, setting)) return allowed;
    return refuse(1, "make buttons");
}

// `button`: the panel's button settings; a button runs its line when it is clicked
OutsideRefusal button_check(Words words, int*, int npar) {
    if (npar == 0) return allowed;
    for (const char* setting : {"vspace", "hspace", "Nbuttons", "height", "pos", "blank", "panel", "section"})
        if (strcmp(words[1], setting) == 0) return allowed;
    return refuse(1, "make buttons");
}

// `3dop`: the scene's display options; the arrow shape and the background image are read from files
OutsideRefusal display_options_check(Words words, int*, int npar) {
    if (npar >= 1 && (strcmp(words[1], "oshape") == 0 || (words[1][0] && scom(words[1], "bgimage"))))
        return refuse(2, "read files");
    return allowed;
}

// `rmass`: the beads' masses; one form writes them to a file
OutsideRefusal rmass_check(Words words, int*, int npar) {
    if (npar >= 1 && words[1][0] && scom(words[1], "write")) return refuse(2, writes);
    return allowed;
}

// `delaunay`: the Delaunay view's settings; its mesh output writes a file
OutsideRefusal delaunay_check(Words words, int*, int npar) {
    if (npar >= 1 && strcmp(words[1], "objout") == 0) return refuse(2, writes);
    return allowed;
}

// the words below are refused in every form but clearing the sound command; their checks name the form in
// the complaint, as the user would have typed it
OutsideRefusal select_check(Words words, int*, int npar) {
    if (npar >= 1 && words[1][0] && (scom(words[1], "action") || strcmp(words[1], "callback") == 0))
        return refuse(2, "define selection actions");
    return refuse(1, "change the selection");
}

OutsideRefusal exhibit_check(Words words, int*, int npar) {
    if (npar >= 1 && (scom(words[1], "interrupt") || scom(words[1], "restart")))
        return refuse(2, "define exhibit actions");
    return refuse(1, "run exhibits");
}

OutsideRefusal sound_check(Words words, int*, int npar) {
    if (npar >= 1 && strncmp(words[1], "comm", 4) == 0) {
        // sound command none clears the command: it leaves nothing behind
        if (npar >= 2 && words[2][0] && strncmp(words[2], "none", strlen(words[2])) == 0) return allowed;
        return refuse(2, "set the sound command");
    }
    return refuse(1, "write sounds");
}

OutsideRefusal movie_check(Words words, int*, int npar) {
    if (npar >= 1 && strcmp(words[1], "atend") == 0) return refuse(2, "set movie commands");
    return refuse(1, "load or write movies");
}

OutsideRefusal bfacf_check(Words words, int*, int npar) {
    if (npar >= 2 && scom(words[1], "wall") && scom(words[2], "action")) return refuse(3, "set the wall action");
    return refuse(1, "run the lattice walk, which writes its results and runs its actions");
}

// grouped by what the words do; each group says why
const OutsideRule rules[] = {
    // parameters, colours, materials and the drawing style: each sets a value of the program and no more
    {"param", nullptr, nullptr},
    {"init", nullptr, nullptr},
    {"seed", nullptr, nullptr},
    {"cheapo", nullptr, nullptr},
    {"luxo", nullptr, nullptr},
    {"parsave", nullptr, nullptr},
    {"parrestore", nullptr, nullptr},
    {"colour", nullptr, nullptr},
    {"mcyl", nullptr, nullptr},
    {"cyl-rad", nullptr, nullptr},
    {"twist", nullptr, nullptr},
    {"ncur", nullptr, nullptr},
    {"nseg", nullptr, nullptr},
    {"hide", nullptr, nullptr},
    {"profile", nullptr, nullptr},
    {"xsection", nullptr, nullptr},
    {"cmode", nullptr, nullptr},
    {"lmcolour", nullptr, nullptr},
    {"alpha", nullptr, nullptr},
    {"blendfunction", nullptr, nullptr},
    {"backface", nullptr, nullptr},
    {"matrgb", nullptr, nullptr},
    {"mathsv", nullptr, nullptr},
    {"material", nullptr, nullptr},
    {"mode", nullptr, nullptr},
    {"smat", nullptr, nullptr},
    {"zfunction", nullptr, nullptr},
    {"zbuffer", nullptr, nullptr},
    {"light", nullptr, nullptr},
    {"glop", nullptr, nullptr},
    {"clrfun", nullptr, nullptr},
    {"sbuffer", nullptr, nullptr},
    {"dbuffer", nullptr, nullptr},
    {"disp", nullptr, nullptr},
    {"nonprop", nullptr, nullptr},
    {"background", nullptr, nullptr},
    {"arrow", nullptr, nullptr},
    {"tess", nullptr, nullptr},
    {"fog", nullptr, nullptr},
    {"twfix", nullptr, nullptr},
    {"draw", nullptr, nullptr},
    {"show", nullptr, nullptr},
    {"grid", nullptr, nullptr},
    {"clipplane", nullptr, nullptr},
    {"backdrop", nullptr, nullptr},
    {"sphere", nullptr, nullptr},
    {"string", nullptr, nullptr},
    {"nstring", nullptr, nullptr},
    {"special", nullptr, nullptr},
    {"3dop", display_options_check, nullptr},
    {"head", head_check, nullptr},
    {"txt", txt_check, nullptr},
    {"button", button_check, nullptr},
    {"delaunay", delaunay_check, nullptr},
    // the view: where the knot is seen from and how it is projected
    {"lookat", nullptr, nullptr},
    {"perspective", nullptr, nullptr},
    {"orthographic", nullptr, nullptr},
    {"project", nullptr, nullptr},
    {"blink", nullptr, nullptr},
    {"eye", nullptr, nullptr},
    {"view", nullptr, nullptr},
    {"vpproject", nullptr, nullptr},
    {"vpunproject", nullptr, nullptr},
    {"rotate", nullptr, nullptr},
    {"untran", nullptr, nullptr},
    {"viewmatrix", nullptr, nullptr},
    // the knot itself: constructions, changes of its components and beads, relaxation, its name's metadata
    {"swap", nullptr, nullptr},
    {"line", nullptr, nullptr},
    {"cut", nullptr, nullptr},
    {"tsp", nullptr, nullptr},
    {"torus", nullptr, nullptr},
    {"braid", braid_check, nullptr},
    {"trform", nullptr, nullptr},
    {"hopf", nullptr, nullptr},
    {"hedgehog", nullptr, nullptr},
    {"helix", nullptr, nullptr},
    {"nbeads", nullptr, nullptr},
    {"nlorenz", nullptr, nullptr},
    {"2lissa", nullptr, nullptr},
    {"lissa", nullptr, nullptr},
    {"unknot", nullptr, nullptr},
    {"chain", nullptr, nullptr},
    {"deform", nullptr, nullptr},
    {"shift", nullptr, nullptr},
    {"reap", nullptr, nullptr},
    {"revbeads", nullptr, nullptr},
    {"join", nullptr, nullptr},
    {"cable", nullptr, nullptr},
    {"companion", nullptr, nullptr},
    {"double", nullptr, nullptr},
    {"conway", nullptr, nullptr},
    {"cgraph", nullptr, nullptr},
    {"penta", nullptr, nullptr},
    {"tree", nullptr, nullptr},
    {"graph", nullptr, nullptr},
    {"align", nullptr, nullptr},
    {"fitto", nullptr, nullptr},
    {"skew", nullptr, nullptr},
    {"swirl", nullptr, nullptr},
    {"stretch", nullptr, nullptr},
    {"scale", nullptr, nullptr},
    {"reflect", nullptr, nullptr},
    {"addbead", nullptr, nullptr},
    {"alternate", nullptr, nullptr},
    {"bend", nullptr, nullptr},
    {"flex", nullptr, nullptr},
    {"mbead", nullptr, nullptr},
    {"moebius", nullptr, nullptr},
    {"mangle", nullptr, nullptr},
    {"snap", nullptr, nullptr},
    {"jitter", nullptr, nullptr},
    {"embed", nullptr, nullptr},
    {"arc", nullptr, nullptr},
    {"random", nullptr, nullptr},
    {"spool", nullptr, nullptr},
    {"centre", nullptr, nullptr},
    {"about", nullptr, nullptr},
    {"translate", nullptr, nullptr},
    {"rotsense", nullptr, nullptr},
    {"warp", nullptr, nullptr},
    {"delete", nullptr, nullptr},
    {"duplicate", nullptr, nullptr},
    {"close", nullptr, nullptr},
    {"open", nullptr, nullptr},
    {"allocate", nullptr, nullptr},
    {"keep", nullptr, nullptr},
    {"new", nullptr, nullptr},
    {"zero", nullptr, nullptr},
    {"refine", nullptr, nullptr},
    {"glue", nullptr, nullptr},
    {"split", nullptr, nullptr},
    {"rsplit", nullptr, nullptr},
    {"undo", nullptr, nullptr},
    {"meta", nullptr, nullptr},
    {"anchor", nullptr, nullptr},
    {"rocket", nullptr, nullptr},
    {"selfavoid", nullptr, nullptr},
    {"collision", nullptr, nullptr},
    {"force", nullptr, nullptr},
    {"velocity", nullptr, nullptr},
    {"rmass", rmass_check, nullptr},
    {"go", nullptr, nullptr},
    {"ago", nullptr, nullptr},
    {"rmsgo", nullptr, nullptr},
    {"safe", nullptr, nullptr},
    {"bswap", nullptr, nullptr},
    {"fmax", nullptr, nullptr},
    {"rotor", nullptr, nullptr},
    // another knot file, or a script, read now: their own lines come back through this gate, and a load
    // that fails leaves the knot as it was
    {"load", nullptr, nullptr},
    {"laod", nullptr, nullptr},
    {"read", nullptr, nullptr},
    // the language's own words that run now, each command they run judged here again
    {"if", nullptr, nullptr},
    {"echo", nullptr, nullptr},
    {"noop", nullptr, nullptr},
    {"frame", frame_check, nullptr},
    {"until", until_check, nullptr},
    {"lua", lua_check, nullptr},
    // measures printed on the console, which leave nothing behind
    {"version", nullptr, nullptr},
    {"arch", nullptr, nullptr},
    {"home", nullptr, nullptr},
    {"bead", nullptr, nullptr},
    {"cofm", nullptr, nullptr},
    {"rog", nullptr, nullptr},
    {"acn", nullptr, nullptr},
    {"xing", nullptr, nullptr},
    {"abn", nullptr, nullptr},
    {"length", nullptr, nullptr},
    {"angle", nullptr, nullptr},
    {"thickness", nullptr, nullptr},
    {"othickness", nullptr, nullptr},
    {"writhe", nullptr, nullptr},
    {"clwrithe", nullptr, nullptr},
    {"signature", nullptr, nullptr},

    // Refused in every form (the table names them for the complaint; an unnamed word is refused as well).
    // They end the program or stop its input, or write a file
    {"exit", nullptr, "write files or end the program"},
    {"panic", nullptr, "write files or end the program"},
    {"record", nullptr, "write files or end the program"},
    {"tempfile", nullptr, "write files or end the program"},
    {"save", nullptr, writes},
    {"osave", nullptr, writes},
    {"teximage", nullptr, writes},
    {"snaff", nullptr, writes},
    {"export", nullptr, writes},
    {"slout", nullptr, writes},
    {"lximgout", nullptr, writes},
    {"imgout", nullptr, writes},
    {"imtile", nullptr, writes},
    {"qmap", nullptr, writes},
    {"qmop", nullptr, writes},
    {"pdxf", nullptr, writes},
    {"povray", nullptr, writes},
    {"kpath", nullptr, writes},
    {"sdxf", nullptr, writes},
    {"sdl", nullptr, writes},
    {"dxf", nullptr, writes},
    {"psout", nullptr, writes},
    {"pdfout", nullptr, writes},
    {"ascii", nullptr, writes},
    {"ooo", nullptr, writes},
    {"cmask", nullptr, writes},
    {"psdl", nullptr, writes},
    {"breakup", nullptr, writes},
    {"stlout", nullptr, writes},
    {"surface", nullptr, writes},
    {"surf", nullptr, writes},
    {"jvxout", nullptr, writes},
    {"vertex", nullptr, writes},
    {"objout", nullptr, writes},
    {"lobjout", nullptr, writes},
    {"video", nullptr, writes},
    {"FFmpeg", nullptr, writes},
    {"ffmpeg", nullptr, writes},
    {"gentrace", nullptr, writes},
    {"mrcout", nullptr, writes},
    {"voxel", nullptr, writes},
    {"ovoxel", nullptr, writes},
    {"anout", nullptr, writes},
    {"mf", nullptr, writes},
    {"bssdl", nullptr, writes},
    {"pfdxf", nullptr, writes},
    {"pgdxf", nullptr, writes},
    {"spdxf", nullptr, writes},
    {"spsdl", nullptr, writes},
    {"ssave", nullptr, writes},
    // they start another program (the Alexander and HOMFLY measures run helper programs; the Alexander
    // measure also keeps a scratch file name for the user's later runs)
    {"alexander", nullptr, "start programs"},
    {"determinant", nullptr, "start programs"},
    {"homfly", nullptr, "start programs"},
    {"say", nullptr, "start programs"},
    {"play", nullptr, "start programs"},
    {"www", nullptr, "start programs"},
    {"construct", nullptr, "start programs"},
    {"plugin", nullptr, "start programs"},
    {"shm", nullptr, "start programs"},
    {"osc", nullptr, "start programs"},
    {"notify", nullptr, "start programs"},
    {"python", nullptr, "start programs"},
    {"leap", nullptr, "start programs"},
    {"PCmap", nullptr, "start programs"},
    {"PCcom", nullptr, "start programs"},
    // they change the working folder, or the folders files are read, written and run from, for the user's
    // later saves and loads
    {"path", path_check, nullptr},
    {"cd", nullptr, "change the working folder"},
    {"pushd", nullptr, "change the working folder"},
    {"popd", nullptr, "change the working folder"},
    // they store a line that runs later, at a time, a key, a click or an event, with the user's rights
    {"alias", nullptr, "define aliases"},
    {"tfunction", nullptr, "define timer functions"},
    {"demo", nullptr, "define timer functions"},
    {"bindkey", nullptr, "bind keys"},
    {"func", nullptr, "define function keys"},
    {"idle", nullptr, "set the idle command"},
    {"animate", nullptr, runs_later},
    {"minterrupt", nullptr, "set the interrupt script"},
    {"select", select_check, nullptr},
    {"exhibit", exhibit_check, nullptr},
    {"sound", sound_check, nullptr},
    {"movie", movie_check, nullptr},
    {"clk", bfacf_check, nullptr},
};

const OutsideRule* find_rule(std::string_view primary) {
    for (const OutsideRule& rule : rules)
        if (primary == rule.word) return &rule;
    return nullptr;
}

// the registry asks for the mark of every word it registers from the moment the program is loaded
const bool marks_installed = (commandDispatch::outsideRuleFor = outside_rule_for, true);
}  // namespace

const OutsideRule* outside_rule_for(const char* primary) { return find_rule(primary); }

bool refused_from_outside(const commandDispatch::Callback& entry, char words[][command_word_size], int* ints,
                          int npar) {
    if (!gated_line_source) return false;
    const OutsideRule* rule = entry.outside;
    OutsideRefusal refusal;
    if (!rule) refusal = refuse(1, "run it");
    else if (rule->check) refusal = rule->check(words, ints, npar);
    else if (rule->doing) refusal = refuse(1, rule->doing);
    if (refusal.named == 0) return false;
    // the form as given: the command word and the option words that made it unsafe
    char what[command_word_size * 3 + 3] = "";
    for (int k = 0; k < refusal.named && k <= npar; k++) {
        if (k) strncat(what, " ", sizeof what - strlen(what) - 1);
        strncat(what, words[k], sizeof what - strlen(what) - 1);
    }
    return refused_by_gate(what, refusal.doing);
}
