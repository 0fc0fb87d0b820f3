#include <algorithm>
#include <cstring>

#include "engine/ReductorCobertura.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

namespace {

// out[line] = sum of f(i) along each line of the coordinate with stride `interior` and `c`
// values, i running over the `tamano` entries of the layout that has that coordinate: the
// result's layout loses it. Blocks of lines are independent, so they go side by side.
template <class F>
void Colapsar(std::size_t tamano, std::size_t interior, int c, std::int32_t* out, const F& f) {
    const std::size_t largo = static_cast<std::size_t>(c) * interior;
    const std::size_t bloques = tamano / largo;
    const std::size_t grano = std::max<std::size_t>(1, (std::size_t{1} << 16) / largo);
    ParaCadaTramo(bloques, grano, [&](std::size_t primero, std::size_t ultimo) {
        for (std::size_t k = primero; k < ultimo; ++k) {
            const std::size_t bloque = k * largo;
            std::int32_t* o = out + k * interior;
            for (std::size_t i = 0; i < interior; ++i) {
                std::int32_t suma = 0;
                for (std::size_t v = 0; v < largo; v += interior) suma += f(bloque + v + i);
                o[i] = suma;
            }
        }
    });
}

}  // namespace

// The sets S of 1 .. radio matches, each parent before its children (S is built from S minus
// its last match), with the layout of its sums: the points with the matches of S taken out,
// numbered in match order.
void ReductorCobertura::prepararSumas() {
    conjuntos_.clear();
    coefCentro_ = CoeficienteSumas(radio_, 0);
    std::size_t inicio = 0;
    const auto anadir = [&](auto&& self, std::uint32_t miembros, int tamano, int desde,
                            int padre) -> void {
        for (int m = desde; m < kPartidos && tamano < radio_; ++m) {
            Conjunto s;
            s.miembros = miembros | (1u << m);
            s.ultimo = m;
            s.padre = padre;
            s.coef = CoeficienteSumas(radio_, tamano + 1);
            std::size_t paso = 1;
            for (int k = kPartidos - 1; k >= 0; --k) {
                if (s.miembros & (1u << k)) continue;
                s.paso[k] = static_cast<std::uint32_t>(paso);
                paso *= static_cast<std::size_t>(c_[k]);
            }
            s.inicio = inicio;
            s.tamano = paso;
            inicio += paso;
            conjuntos_.push_back(s);
            self(self, s.miembros, tamano + 1, m + 1, static_cast<int>(conjuntos_.size()) - 1);
        }
    };
    anadir(anadir, 0u, 0, 0, -1);
    tamanoSumas_ = inicio;
    coeficientes_.clear();
    for (const Conjunto& s : conjuntos_) coeficientes_.push_back(s.coef);

    // The split: the last matches whose points number about the square root of T.
    int corte = kPartidos;
    pasoMitad_ = 1;
    while (corte > 0 && std::uint64_t(pasoMitad_) * pasoMitad_ * c_[corte - 1] <= total_) {
        --corte;
        pasoMitad_ *= static_cast<std::uint32_t>(c_[corte]);
    }
    const std::size_t n = conjuntos_.size();
    const auto mitad = [&](std::vector<std::uint32_t>& tabla, int desde, int hasta,
                           std::uint32_t filas, bool sumarInicio) {
        tabla.assign(std::size_t(filas) * n, 0);
        for (std::uint32_t f = 0; f < filas; ++f) {
            // The positions of matches desde .. hasta-1 in row f (the last match fastest).
            std::array<int, kPartidos> pos{};
            std::uint32_t resto = f;
            for (int m = hasta - 1; m >= desde; --m) {
                pos[m] = static_cast<int>(resto % static_cast<std::uint32_t>(c_[m]));
                resto /= static_cast<std::uint32_t>(c_[m]);
            }
            for (std::size_t s = 0; s < n; ++s) {
                std::size_t lugar = sumarInicio ? conjuntos_[s].inicio : 0;
                for (int m = desde; m < hasta; ++m) {
                    lugar += static_cast<std::size_t>(pos[m]) * conjuntos_[s].paso[m];
                }
                tabla[std::size_t(f) * n + s] = static_cast<std::uint32_t>(lugar);
            }
        }
    };
    mitad(alto_, 0, corte, total_ / pasoMitad_, true);
    mitad(bajo_, corte, kPartidos, pasoMitad_, false);
}

// The sums at the start of a cycle: for every S and every line of S, the targets on it.
void ReductorCobertura::construirSumas() {
    std::int32_t* sumas = sumasIniciales_.get();
    for (const Conjunto& s : conjuntos_) {
        std::int32_t* destino = sumas + s.inicio;
        if (marcas_ == nullptr) {
            std::int32_t puntos = 1;
            for (int m = 0; m < kPartidos; ++m) {
                if (s.miembros & (1u << m)) puntos *= c_[m];
            }
            LlenarEnParalelo(destino, s.tamano, puntos);
        } else if (s.padre < 0) {
            // From the marks: 1 for a target, 0 for a point filtered out.
            const std::uint8_t* marcas = marcas_;
            Colapsar(total_, paso_[s.ultimo], c_[s.ultimo], destino,
                     [marcas](std::size_t i) { return marcas[i] == 0 ? 1 : 0; });
        } else {
            const Conjunto& p = conjuntos_[static_cast<std::size_t>(s.padre)];
            const std::int32_t* origen = sumas + p.inicio;
            Colapsar(p.tamano, p.paso[s.ultimo], c_[s.ultimo], destino,
                     [origen](std::size_t i) { return origen[i]; });
        }
    }
}

std::int32_t ReductorCobertura::exacto(std::uint32_t punto) const {
    std::int32_t v = objetivo(punto) && cubierto_[punto] == 0 ? coefCentro_ : 0;
    const std::size_t n = conjuntos_.size();
    const std::uint32_t alto = punto / pasoMitad_;
    const std::uint32_t* a = alto_.data() + std::size_t(alto) * n;
    const std::uint32_t* b = bajo_.data() + std::size_t(punto - alto * pasoMitad_) * n;
    const std::int32_t* sumas = sumas_.get();
    const std::int32_t* coef = coeficientes_.data();
    for (std::size_t s = 0; s < n; ++s) v += coef[s] * sumas[a[s] + b[s]];
    return v;
}

void ReductorCobertura::quitarDeSumas(std::uint32_t punto) {
    const std::size_t n = conjuntos_.size();
    const std::uint32_t alto = punto / pasoMitad_;
    const std::uint32_t* a = alto_.data() + std::size_t(alto) * n;
    const std::uint32_t* b = bajo_.data() + std::size_t(punto - alto * pasoMitad_) * n;
    std::int32_t* sumas = sumas_.get();
    for (std::size_t s = 0; s < n; ++s) --sumas[a[s] + b[s]];
}

}  // namespace velmora
