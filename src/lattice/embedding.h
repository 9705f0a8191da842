// embedding.h — re-embedding the loaded knot on the cubic lattice.
#pragma once

// turns the loaded knot into a cubic-lattice path; not built yet: complains and changes nothing
void clkembed();
