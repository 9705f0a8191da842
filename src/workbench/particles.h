// particles.h — short-lived points that fly off the knot, advanced and expired as they are drawn.
#pragma once

#include <vector>

struct Particle {
    double position[3] = {0, 0, 0};
    double velocity[3] = {0, 0, 0};
    double birth = 0;     // program-clock seconds when made
    double lifespan = 0;  // seconds
    double spare = 0;
    double updated = 0;  // program-clock seconds of the last advance
};

// the live particles in the order they were made, held contiguously
extern std::vector<Particle> particles;
// the lifespan of particles made from now on, 22 s at start
extern double particle_lifespan;

// 1 while the particles are drawn
extern int drawingParticles;
// empties the list and stops drawing
void particlesInit();
// one particle at the first bead of every component; drawing on
void particles_from_ends();
void addParticle(const double position[3], const double velocity[3], double spare, double lifespan);
// advances the live particles to now, drops those past their lifespan (order kept); returns how many live
int advance_particles(double now);
// the per-frame step: advance and expire, then one batch of points
void drawParticles();
