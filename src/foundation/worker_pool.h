// worker_pool.h — the program's one pool of worker threads, shared by the relaxation's pair loops and the
// proximity map: workers stay for the program's life and each run is joined before it returns.
#pragma once

class WorkerPool {
public:
    using Task = void (*)(void* context, int index);
    // runs task(context, i) for i in 0..count-1 on up to threads threads (the caller is one of them);
    // only one thread may run the pool at a time, and a task must not run it again
    void run(int count, int threads, Task task, void* context);
    ~WorkerPool();

private:
    struct State;
    State* state();
    State* state_ = nullptr;
};

// the shared pool
WorkerPool& worker_pool();
// the threads a run uses: wanted when positive, else every hardware thread (at least 1)
int worker_threads(int wanted);
