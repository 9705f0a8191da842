// construct_commands.cpp — the table of the construction commands.
#include "command/construct/construct_commands.h"

#include "command/construct/braid_commands.h"
#include "command/construct/chains_commands.h"
#include "command/construct/companion_commands.h"
#include "command/construct/component_surgery_commands.h"
#include "command/construct/cut_commands.h"
#include "command/construct/lissajous_commands.h"
#include "command/construct/lorenz_commands.h"
#include "command/construct/nonlinear_commands.h"
#include "command/construct/random_knots_commands.h"
#include "command/construct/resample_commands.h"
#include "command/construct/simple_constructions_commands.h"
#include "command/construct/torus_commands.h"

// Connects the names of construction commands to their handlers. Nothing is built here:
// addCallback gets a name and a function, and the handler runs when a line with that name is
// decoded. The handlers share one signature, so a new command needs a function of that shape, its
// header included above and one line in this table.
void DISPATCH_construct() {
    register_random_commands();
    commandDispatch::addCallback("swap", swapComponents);
    commandDispatch::addCallback("line", line_command);
    commandDispatch::addCallback("cut", cut_component);
    commandDispatch::addCallback("tsp", tsp_command);
    // A comma separates alternative names for one handler, so `torus` and `toru` both reach
    // torus_command; the spellings must stay in the same string to remain equivalent.
    commandDispatch::addCallback("torus,toru", torus_command);
    commandDispatch::addCallback("braid", braid_command);
    commandDispatch::addCallback("trform", trform_command);
    commandDispatch::addCallback("hopf", hopf_command);
    commandDispatch::addCallback("hedgehog", hedgehog_command);
    commandDispatch::addCallback("helix", helix);
    commandDispatch::addCallback("nbeads,nbead", nbeads_command);
    commandDispatch::addCallback("nlorenz,nlor", nlorenz_command);
    commandDispatch::addCallback("2lissa,2lissajous", two_mode_lissajous_command);
    commandDispatch::addCallback("lissa,lissajous", lissajous_command);
    commandDispatch::addCallback("unknot", unknot_command);
    commandDispatch::addCallback("chain", chain_command);
    commandDispatch::addCallback("deform", deform_command);
    commandDispatch::addCallback("shift", shift_command);
    commandDispatch::addCallback("reap", reap_command);
    commandDispatch::addCallback("revbeads,revb", revbeads_command);
    commandDispatch::addCallback("join", join_command);
}

// Kept apart from DISPATCH_construct, so these three names exist just when this function is called
// too; neither function calls the other.
void DISPATCH_old_construct() {
    commandDispatch::addCallback("cable", cableKnot);
    commandDispatch::addCallback("companion", companionKnot);
    commandDispatch::addCallback("double", doubleKnot);
}
