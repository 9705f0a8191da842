// The particles' per-frame step (advance, expire 1 %, one batch of points) over 10^4, 10^5 and 10^6
// particles: the module's contiguous records against a linked list of heap records doing the same.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>

#include "graphics/graphics.h"
#include "workbench/particles.h"

namespace {

// a stand-in that touches every point it is handed, as a driver copying the batch would
struct PointSink : GraphicsServices {
    // Accumulating into a sum that is later passed to DoNotOptimize keeps the reads of the
    // positions from being optimised away.
    double sum = 0;
    void vertex(const double v[3]) override { sum += v[0]; }
};

// each frame a hundredth of the particles reaches its end: lifespans are spread over 100 frames
void fill(int n, double frame, auto&& add) {
    // Lifespans run from 1 to 100 frames in turn. With n = 10,000, 100 particles share each
    // lifespan, so ten frames use up the 1,000 whose lifespans are 1 to 10 frames.
    for (int i = 0; i < n; i++) {
        const double p[3] = {0, 0, 0}, v[3] = {1e-3 * (i % 7), 1e-3, -1e-3};
        add(p, v, (i % 100 + 1) * frame);
    }
}

void contiguous(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double frame = 1.0 / 60;
    PointSink sink;
    install_graphics(&sink);
    double now = 0;
    for (auto _ : state) {
        // Ten frames move and expire particles, so each pass starts from a fresh fill, kept out of
        // the timing.
        state.PauseTiming();
        particles.clear();
        fill(n, frame, [&](const double* p, const double* v, double life) {
            addParticle(p, v, 0, life);
            // Ages must count from this loop's own clock, which starts at 0, whatever times
            // addParticle recorded. Using back() relies on the new particle having been appended
            // last.
            particles.back().birth = particles.back().updated = 0;
        });
        // Must go back to 0 along with the births. Otherwise a second pass would start ten frames
        // late, and its first step would already find the lifespans of 1 to 11 frames over.
        now = 0;
        state.ResumeTiming();
        for (int f = 0; f < 10; f++) {
            now += frame;
            // The extra nanosecond puts the time just past the frame boundary, so rounding in the
            // summed frame times can't decide whether a lifespan of whole frames has ended.
            advance_particles(now + 1e-9);
            graphics().begin_more_primitive(1);
            for (const Particle& q : particles) graphics().vertex(q.position);
            graphics().end_primitive();
        }
    }
    benchmark::DoNotOptimize(sink.sum);
    // The sink is a local object, so it is uninstalled before it goes out of scope; otherwise the
    // installed pointer would dangle.
    install_graphics(nullptr);
    particles.clear();
    state.counters["particle-frames/s"] =
        benchmark::Counter(10.0 * n * state.iterations(), benchmark::Counter::kIsRate);
}

// Ten doubles, 80 bytes. The spare field is not used by the loop and only adds to the record's
// size.
struct HeapParticle {
    double position[3], velocity[3], birth, lifespan, spare, updated;
};

void linked_list(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double frame = 1.0 / 60;
    PointSink sink;
    install_graphics(&sink);
    // Each particle costs two allocations, the list node and the record it owns, and each visit
    // follows both pointers. Erasing a node also frees its record.
    std::list<std::unique_ptr<HeapParticle>> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        fill(n, frame, [&](const double* p, const double* v, double life) {
            auto h = std::make_unique<HeapParticle>();
            for (int k = 0; k < 3; k++) h->position[k] = p[k], h->velocity[k] = v[k];
            h->birth = h->updated = 0;
            h->lifespan = life;
            list.push_back(std::move(h));
        });
        double now = 0;
        state.ResumeTiming();
        for (int f = 0; f < 10; f++) {
            now += frame;
            const double t = now + 1e-9;
            for (auto it = list.begin(); it != list.end();) {
                HeapParticle& q = **it;
                // A particle survives only while its lifespan exceeds its age. One with a lifespan
                // of 3 frames moves in frames 1 and 2 and is erased in frame 3, before that
                // frame's points are sent.
                if (q.lifespan > t - q.birth) {
                    const double dt = (t - q.updated) * 102.2;
                    for (int k = 0; k < 3; k++) q.position[k] += q.velocity[k] * dt;
                    q.updated = t;
                    ++it;
                } else
                    it = list.erase(it);
            }
            graphics().begin_more_primitive(1);
            for (const auto& q : list) graphics().vertex(q->position);
            graphics().end_primitive();
        }
    }
    benchmark::DoNotOptimize(sink.sum);
    install_graphics(nullptr);
    // Counts the starting n for each of the ten frames, as the contiguous run does, so the two
    // rates compare directly. The points sent are fewer: for n = 10,000 they fall from 9,900 to
    // 9,000.
    state.counters["particle-frames/s"] =
        benchmark::Counter(10.0 * n * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(contiguous)->ArgName("particles")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(linked_list)->ArgName("particles")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
