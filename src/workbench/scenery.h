// scenery.h — scenery objects placed around the knot, some of which travel with it.
// Only the move that follows the knot's translations stands so far; no scenery objects exist yet.
#pragma once

// subtracts v from the position of every scenery object that moves with the knot
void scenery_translate(const double v[3]);

// 1 while the scenery moves under its own dynamics in each relaxation step
extern int scenery_dynamic;
// 1 while scenery objects push beads back
extern int scenery_active_eobjs;
// one step of the scenery's dynamics
void scenery_do_dynamics();
// true when the point lies inside a scenery object
bool scenery_collide(const double p[3]);
// after the move of a relaxation step: a bead inside a scenery object turns its velocity back
void fix_beads_wrt_scenery();

// 1 while the scenery is shown, and its drawer (no scenery objects exist yet)
extern int scenery_on;
void render_scenery();
// the display scale multiplier of every scenery object (the Edit panel's " scenery" slider); 1.0 at start
extern double scenery_scale_mult;

// makes a scenery object from an entity-object description; no scenery objects exist yet, so it
// complains and makes nothing (flag is the caller's, unused so far)
void createSceneryFromString(const char* text, int flag);
// the B-splines of the scene (the splines special); none can be made yet
void renderSplines();
// moves the scenery's marker to the bead (the step-by-step melody follows it); no marker exists yet
void scenery_set_bead(int bead);

// --- used by the lattice engine's marks and shaping; least forms until scenery objects exist ---
// deletes every scenery object of the group (none exist yet)
void scenery_delete(int group);
// rasterises scenery object id into the lattice (value 1 fills, 0 clears); no objects exist yet, so it
// complains "!scenery objects are not built yet" and returns false
bool scenery_lattice_fill(int id, unsigned char value, unsigned char* lattice, int n, const int offset[3]);
// places the entity object of the name at the position; nothing is placed yet
void load_eobj(const char* name, const double position[3]);
