#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <tbb/parallel_reduce.h>

#include "modelo/Paralelo.h"

namespace velmora {

// The shapes of parallel pass the heavy steps share, on top of ParaCadaTramo. Like it, none of
// them may yield to a window from inside; the caller yields between calls.

// f(inicio, fin) gives the partial result of [inicio, fin), and unir joins two partial results;
// `cero` must leave whatever it is joined with unchanged. Only for joins whose result does not
// depend on how the ranges were cut or in which order they are joined: integer sums, minima,
// maxima. Never a floating sum.
template <class T, class F, class Unir>
T ReducirPorTramos(std::size_t n, std::size_t grano, const T& cero, const F& f, const Unir& unir) {
    if (n == 0) return cero;
    if (n <= grano || HilosEnUso() == 1 || tbb::this_task_arena::max_concurrency() == 1) {
        return unir(cero, f(std::size_t{0}, n));
    }
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, n, grano), cero,
        [&f, &unir](const tbb::blocked_range<std::size_t>& r, const T& acumulado) {
            return unir(acumulado, f(r.begin(), r.end()));
        },
        unir);
}

// memcpy and fill_n over a table of millions of items: memory bandwidth grows with the cores
// that ask for it, up to a point.
inline constexpr std::size_t kBytesPorTramoCopia = std::size_t{1} << 20;

inline void CopiarEnParalelo(void* destino, const void* origen, std::size_t bytes) {
    auto* d = static_cast<unsigned char*>(destino);
    const auto* o = static_cast<const unsigned char*>(origen);
    ParaCadaTramo(bytes, kBytesPorTramoCopia, [d, o](std::size_t inicio, std::size_t fin) {
        std::memcpy(d + inicio, o + inicio, fin - inicio);
    });
}

template <class T>
void LlenarEnParalelo(T* destino, std::size_t n, const T& valor) {
    const std::size_t grano = std::max<std::size_t>(1, kBytesPorTramoCopia / sizeof(T));
    ParaCadaTramo(n, grano, [destino, &valor](std::size_t inicio, std::size_t fin) {
        std::fill(destino + inicio, destino + fin, valor);
    });
}

}  // namespace velmora
