// particles.cpp — particles around the knot.
#include "workbench/particles.h"

#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "model/arrays.h"

// Moves points in straight lines at constant velocity until their lifespan runs out. addParticle
// sets birth and last update to the same clock reading; drawParticles then advances each particle
// by the time since its own last update, so the path does not depend on the frame rate.
std::vector<Particle> particles;
double particle_lifespan = 22.0;
int drawingParticles = 0;

namespace {
// the distance a particle flies per unit of velocity and second
constexpr double particle_speed = 102.2;
}

void particlesInit() {
    particles.clear();
    drawingParticles = 0;
}

void addParticle(const double position[3], const double velocity[3], double spare, double lifespan) {
    Particle p;
    for (int k = 0; k < 3; k++) p.position[k] = position[k], p.velocity[k] = velocity[k];
    p.birth = elapsed_T();
    // the first advance starts at its birth, not at clock zero
    p.updated = p.birth;
    p.spare = spare;
    p.lifespan = lifespan;
    particles.push_back(p);
}

void particles_from_ends() {
    for (int c = 0; c < number_of_components; c++) {
        const int b = links[c].first;
        addParticle(location[b], velocity[b], 0, particle_lifespan);
    }
    drawingParticles = 1;
}

int advance_particles(double now) {
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); i++) {
        Particle& p = particles[i];
        if (p.lifespan > now - p.birth) {
            // After half a second dt is 51.1, so a velocity of (1, 0, 0) moves the particle 51.1
            // units along x.
            const double dt = (now - p.updated) * particle_speed;
            for (int k = 0; k < 3; k++) p.position[k] += p.velocity[k] * dt;
            p.updated = now;
            // Survivors slide down over expired ones; kept never passes i, so no unread particle
            // is overwritten.
            if (kept != i) particles[kept] = p;
            kept++;
        }
    }
    particles.resize(kept);
    return static_cast<int>(kept);
}

void drawParticles() {
    advance_particles(elapsed_T());
    GraphicsServices& g = graphics();
    g.enable(GLCapability::lighting, false);
    g.begin_more_primitive(1);
    for (const Particle& p : particles) g.vertex(p.position);
    g.end_primitive();
    g.enable(GLCapability::lighting, true);
}
