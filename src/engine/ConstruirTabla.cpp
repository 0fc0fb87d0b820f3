#include <algorithm>
#include <cstring>

#include "engine/ReductorCobertura.h"
#include "engine/Textos.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

namespace {

constexpr std::size_t kBloque = 1u << 16;  // points between two yields
// Points accumulated on every core between two rounds of yields: 16 yields' worth.
constexpr std::size_t kBloqueParalelo = kBloque << 4;
constexpr std::size_t kLineasPorTramo = 1u << 12;

std::int64_t Combinaciones(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

}  // namespace

// With R the radius, the number of targets within distance R of x is
//   sum over the sets S of at most R matches of (-1)^(R-|S|) C(5-|S|, R-|S|) F_S(x),
// where F_S(x) counts the targets that agree with x outside S. (A target at distance d from x
// is counted by the S that contain its d differing matches, and those coefficients add up to 1
// for every d <= R; a set S of at most R matches never holds a target farther away.)
std::int32_t CoeficienteSumas(int radio, int tamano) {
    const auto c = static_cast<std::int32_t>(Combinaciones(5 - tamano, radio - tamano));
    return (radio - tamano) % 2 == 0 ? c : -c;
}

// F_{S+m} from F_S: every point gets the sum of F_S along its line in match m. The lines are
// independent, so ranges of them go to every core; line k is the (k mod paso)-th of the
// (k div paso)-th stretch of c_m · paso points, and it reads and writes only its own points.
void ReductorCobertura::sumarLineas(const std::int32_t* origen, std::int32_t* destino,
                                    int partido) const {
    const std::size_t interior = paso_[partido];
    const std::size_t largo = static_cast<std::size_t>(c_[partido]) * interior;
    const std::size_t lineas = total_ / static_cast<std::size_t>(c_[partido]);
    ParaCadaTramo(lineas, kLineasPorTramo, [&](std::size_t inicio, std::size_t fin) {
        std::size_t bloque = inicio / interior * largo;
        std::size_t i = inicio % interior;
        for (std::size_t k = inicio; k < fin; ++k) {
            const std::int32_t* o = origen + bloque;
            std::int32_t* d = destino + bloque;
            std::int32_t suma = 0;
            for (std::size_t v = 0; v < largo; v += interior) suma += o[v + i];
            for (std::size_t v = 0; v < largo; v += interior) d[v + i] = suma;
            if (++i == interior) {
                i = 0;
                bloque += largo;
            }
        }
    });
}

// BuildTable: counter[x] = number of targets within the radius of x. With every point a target
// the counter is the size of the neighbourhood; otherwise it is assembled from line sums over
// the sets of at most R matches (a few passes over the table instead of one neighbourhood walk
// per target). Returns false when the user stopped it.
bool ReductorCobertura::construirTabla(Combinacion& c, Progreso& progreso) {
    c.indicadores.ciclos = textos::kAnalizando;
    bool interrumpida = false;
    if (marcas_ == nullptr) {
        // Elementary symmetric sums of (c_m - 1): the number of points at distance exactly d.
        std::array<std::int64_t, kPartidos + 1> distancia{1};
        for (int m = 0; m < kPartidos; ++m) {
            for (int d = kPartidos; d >= 1; --d) distancia[d] += distancia[d - 1] * (c_[m] - 1);
        }
        std::int64_t vecindad = 0;
        for (int d = 0; d <= radio_; ++d) vecindad += distancia[d];
        LlenarEnParalelo(tabla_.get(), total_, static_cast<std::int32_t>(vecindad));
        interrumpida = progreso.ceder(PuntoCesion::Tabla);
    } else {
        // Plane 0 (the target marks) lives in the copy, which is free until the table is done;
        // planes 1..R in trabajo_. A depth-first walk over the sets S in increasing match order
        // keeps one plane per size of S.
        std::int32_t* plano0 = copia_.get();
        const std::uint8_t* marcas = marcas_;
        ParaCadaTramo(total_, kBloque, [plano0, marcas](std::size_t inicio, std::size_t fin) {
            for (std::size_t x = inicio; x < fin; ++x) plano0[x] = marcas[x] == 0 ? 1 : 0;
        });
        LlenarEnParalelo(tabla_.get(), total_, std::int32_t{0});
        std::array<std::int32_t*, kPartidos + 1> planos{plano0};
        for (int k = 1; k <= radio_; ++k) planos[k] = trabajo_.get() + std::size_t(k - 1) * total_;

        const std::size_t pasos = [&] {
            std::size_t n = 0;
            for (int k = 0; k <= radio_; ++k)
                n += static_cast<std::size_t>(Combinaciones(kPartidos, k));
            return n;
        }();
        std::size_t hechos = 0;
        // The points of a big block are added on every core; then come, from this thread, the
        // yields of its 65,536-point steps, each with the bar its step reaches, until one of them
        // asks to stop (the table is then thrown away, whatever it holds).
        const auto acumular = [&](int tamano) {
            const std::int32_t coef = CoeficienteSumas(radio_, tamano);
            const std::int32_t* plano = planos[tamano];
            std::int32_t* tabla = tabla_.get();
            for (std::size_t bloque = 0; bloque < total_ && !interrumpida;
                 bloque += kBloqueParalelo) {
                const std::size_t hasta = std::min<std::size_t>(total_, bloque + kBloqueParalelo);
                ParaCadaTramo(hasta - bloque, kBloque, [&](std::size_t inicio, std::size_t fin) {
                    for (std::size_t x = bloque + inicio; x < bloque + fin; ++x) {
                        tabla[x] += coef * plano[x];
                    }
                });
                for (std::size_t inicio = bloque; inicio < hasta && !interrumpida;
                     inicio += kBloque) {
                    const std::size_t fin = std::min<std::size_t>(total_, inicio + kBloque);
                    c.indicadores.barra =
                        static_cast<int>((hechos + double(fin) / total_) / double(pasos) * 100.0);
                    interrumpida = progreso.ceder(PuntoCesion::Tabla);
                }
            }
            ++hechos;
        };
        // Sets S = {m_1 < m_2 < ...}: extend by every match above the last one.
        const auto recorrer = [&](auto&& self, int tamano, int desde) -> void {
            acumular(tamano);
            if (tamano == radio_ || interrumpida) return;
            for (int m = desde; m < kPartidos && !interrumpida; ++m) {
                sumarLineas(planos[tamano], planos[tamano + 1], m);
                self(self, tamano + 1, m + 1);
            }
        };
        recorrer(recorrer, 0, 0);
    }
    c.indicadores.ciclosACero();
    return !interrumpida;
}

}  // namespace velmora
