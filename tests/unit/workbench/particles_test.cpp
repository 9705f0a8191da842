// Particles: they fly from their birth at their velocity, leave exactly at their lifespan, keep their
// order, and "ends" without components only turns the drawing on.
#include <gtest/gtest.h>

#include "model/arrays.h"
#include "workbench/particles.h"

namespace {

TEST(Particles, AdvanceAndExpire) {
    particlesInit();
    const double at[3] = {1, 2, 3}, v[3] = {0.01, 0, -0.02};
    for (double life : {5.0, 3.0, 7.0}) addParticle(at, v, 0, life);
    for (Particle& p : particles) p.birth = p.updated = 10;
    EXPECT_EQ(advance_particles(12), 3);
    EXPECT_NEAR(particles[0].position[0], 1 + 0.01 * 2 * 102.2, 1e-12);
    EXPECT_NEAR(particles[0].position[2], 3 - 0.02 * 2 * 102.2, 1e-12);
    // at 13 the second has lived exactly its lifespan and goes; the others keep their order
    EXPECT_EQ(advance_particles(13), 2);
    EXPECT_EQ(particles[0].lifespan, 5.0);
    EXPECT_EQ(particles[1].lifespan, 7.0);
    EXPECT_NEAR(particles[1].position[0], 1 + 0.01 * 3 * 102.2, 1e-12);
    EXPECT_EQ(advance_particles(20), 0);
    particlesInit();
    EXPECT_EQ(drawingParticles, 0);
}

TEST(Particles, EndsWithoutComponentsTurnsDrawingOn) {
    particlesInit();
    const int saved = number_of_components;
    number_of_components = 0;
    particles_from_ends();
    number_of_components = saved;
    EXPECT_TRUE(particles.empty());
    EXPECT_EQ(drawingParticles, 1);
    particlesInit();
}

}  // namespace
