// sketching_commands.cpp — `sketch` and the empty `qq`.
#include "command/interact/sketching_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "construct/modify.h"
#include "construct/transform.h"
#include "dynamics/relax.h"
#include "files/internal_knots.h"
#include "files/io.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/editing.h"
#include "interact/sketching.h"
#include "interact/trackball.h"
#include "invariants/names.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/frame_commands.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/specials.h"

namespace {
void sketch_command(char[][command_word_size], int*, double*, unsigned char*, int) { sketch_knot(); }

void qq_command(char[][command_word_size], int*, double*, unsigned char*, int) {}
}  // namespace

void DISPATCH_sketch() {
    commandDispatch::addCallback("sketch", sketch_command);
    commandDispatch::addCallback("qq", qq_command);
}
