// homeomorphisms.cpp — the shape-transformation commands; none is built yet.
#include "construct/homeomorphisms.h"

#include "foundation/registry.h"
#include "construct/construct.h"

double swirl_axis[3] = {0.0, 1.0, 0.0};

void DISPATCH_homeomorphisms() {
    commandDispatch::addCallback("align", construction_not_built_yet);
    commandDispatch::addCallback("fitto", construction_not_built_yet);
    commandDispatch::addCallback("skew", construction_not_built_yet);
    commandDispatch::addCallback("swirl", construction_not_built_yet);
    commandDispatch::addCallback("stretch", construction_not_built_yet);
    commandDispatch::addCallback("scale", construction_not_built_yet);
    commandDispatch::addCallback("reflect,refl", construction_not_built_yet);
}
