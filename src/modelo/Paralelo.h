#pragma once

#include <cstddef>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace velmora {

// The heavy steps share the cores through oneTBB. Every parallel step splits its work into
// ranges whose results land in places of their own (or are summed as integers), so what it
// produces does not depend on the number of threads or on how the ranges were split.
//
// VELMORA_HILOS=n (n >= 1) caps the threads for the whole process; VELMORA_HILOS=1 runs every
// step on the calling thread alone. The cap is put in force the first time a step asks for it.
int HilosEnUso();

// Calls f(inicio, fin) over [0, n) in ranges of about `grano` items, on every core the process
// (and the task arena it runs in) allows.
// Returns when all of it is done; f must not yield to a window (the caller yields between calls).
template <class F>
void ParaCadaTramo(std::size_t n, std::size_t grano, const F& f) {
    if (n == 0) return;
    if (n <= grano || HilosEnUso() == 1 || tbb::this_task_arena::max_concurrency() == 1) {
        f(std::size_t{0}, n);
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, grano),
                      [&f](const tbb::blocked_range<std::size_t>& r) { f(r.begin(), r.end()); });
}

}  // namespace velmora
