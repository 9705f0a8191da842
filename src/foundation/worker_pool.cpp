// worker_pool.cpp — the shared worker threads.
#include "foundation/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/number_locale.h"

// Shares out the indices of a loop through one atomic counter, drained by the caller and the
// workers alike. A run publishes its task under the mutex, raises the generation and wakes the
// workers; the last wanted one to finish releases the caller. Missing threads are added at the
// start of a run and joined in the destructor.
struct WorkerPool::State {
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, done;
    Task task = nullptr;
    void* context = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    int active = 0;
    int wanted = 0;
    unsigned generation = 0;
    bool stopping = false;

    void work() {
        // With count 3 the indices 0, 1 and 2 go out once each; a thread that draws 3 or more
        // stops.
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) task(context, i);
    }

    void loop(int id) {
        use_c_numbers_in_this_thread();
        unsigned seen = 0;
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return generation != seen; });
            seen = generation;
            if (stopping) return;
            // A new worker may wake on the previous run's generation. Its id is at least that
            // run's wanted, so it goes back to waiting.
            if (id >= wanted) continue;  // not needed this run
            lock.unlock();
            work();
            lock.lock();
            if (--active == 0) done.notify_one();
        }
    }

    void ensure(int n) {
        while (static_cast<int>(workers.size()) < n) {
            const int id = static_cast<int>(workers.size());
            workers.emplace_back([this, id] { loop(id); });
        }
    }
};

WorkerPool::State* WorkerPool::state() {
    if (!state_) state_ = new State;
    return state_;
}

void WorkerPool::run(int count, int threads, Task task, void* context) {
    // The caller takes a share, so 8 threads for 3 indices become 3: two workers and the caller.
    threads = std::min(threads, count);
    if (threads <= 1) {
        for (int i = 0; i < count; i++) task(context, i);
        return;
    }
    State& s = *state();
    s.ensure(threads - 1);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.task = task;
        s.context = context;
        s.count = count;
        s.next.store(0);
        s.active = threads - 1;
        s.wanted = threads - 1;
        s.generation++;
    }
    s.wake.notify_all();
    s.work();
    std::unique_lock<std::mutex> lock(s.mutex);
    // An exhausted counter is not enough: a worker may still be inside its last task, using
    // context.
    s.done.wait(lock, [&] { return s.active == 0; });
}

WorkerPool::~WorkerPool() {
    if (!state_) return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
        // The wait tests only the generation, so stopping alone would wake nobody.
        state_->generation++;
    }
    state_->wake.notify_all();
    for (std::thread& t : state_->workers) t.join();
    delete state_;
}

WorkerPool& worker_pool() {
    static WorkerPool p;
    return p;
}

int worker_threads(int wanted) {
    if (wanted > 0) return wanted;
    const unsigned h = std::thread::hardware_concurrency();
    return h ? static_cast<int>(h) : 1;
}
