/*
 * Works out, once per process, how many threads the parallel steps may use. It reads an optional
 * positive cap from VELMORA_HILOS and clamps it to the core count. When the result is below the
 * core count, it keeps a tbb::global_control alive until exit so that TBB enforces the cap.
 */
#include "modelo/Paralelo.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include <tbb/global_control.h>
#include <tbb/info.h>

namespace velmora {

namespace {

int LimiteDelEntorno() {
    const char* texto = std::getenv("VELMORA_HILOS");
    if (texto == nullptr || *texto == '\0') return 0;
    char* fin = nullptr;
    const long n = std::strtol(texto, &fin, 10);
    if (*fin != '\0' || n < 1) return 0;  // not a positive number: every core
    // Values above 1024 are cut to 1024 before being compared with the core count.
    return n > 1024 ? 1024 : static_cast<int>(n);
}

}  // namespace

int HilosEnUso() {
    static std::once_flag una;
    static std::unique_ptr<tbb::global_control> limite;
    static int hilos = 1;
    std::call_once(una, [] {
        const int cores = tbb::info::default_concurrency();
        const int pedido = LimiteDelEntorno();
        // Example: with 16 cores, VELMORA_HILOS=4 gives 4, while 64, 0 or unset gives 16.
        hilos = pedido > 0 && pedido < cores ? pedido : cores;
        if (hilos < 1) hilos = 1;
        if (hilos < cores) {
            limite = std::make_unique<tbb::global_control>(
                tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(hilos));
        }
    });
    return hilos;
}

}  // namespace velmora
