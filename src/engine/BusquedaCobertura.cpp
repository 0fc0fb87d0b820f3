#include "engine/BusquedaCobertura.h"

#include <bit>
#include <limits>

namespace velmora {

namespace {

// For how many moves a bet that has just moved stays where it is. Forbidding only the move
// back lets a few bets swing around one uncovered target for ever (729 bets "Al 5" stalled at
// 80 and more); holding the moved bet still for 3 to 5 moves reaches 73 from scratch within
// seconds, and longer holds starve the search of candidates.
constexpr std::uint64_t kTenencia = 4;

}  // namespace

BusquedaCobertura::BusquedaCobertura(const AlmacenApuestas& objetivos, int radio,
                                     std::uint64_t semilla)
    : usados_(ResultadosUsados::DesdeConteo(ContarResultados(objetivos))), radio_(radio) {
    std::uint32_t paso = 1;
    for (int m = kPartidos - 1; m >= 0; --m) {
        c_[m] = usados_.opciones(m);
        paso_[m] = paso;
        paso *= static_cast<std::uint32_t>(c_[m]);
    }
    total_ = paso;
    // Points that differ in exactly `radio` of the other matches: the elementary symmetric sum
    // of their (c - 1).
    for (int m = 0; m < kPartidos; ++m) {
        std::array<std::uint64_t, kPartidos + 1> e{1};
        for (int j = 0; j < kPartidos; ++j) {
            if (j == m) continue;
            for (int k = kPartidos; k >= 1; --k) e[k] += e[k - 1] * std::uint64_t(c_[j] - 1);
        }
        capa_[m] = radio_ <= kPartidos ? e[radio_] : 0;
    }
    objetivo_.assign(total_, 0);
    objetivos_.reserve(objetivos.filas());
    for (std::size_t f = 0; f < objetivos.filas(); ++f) {
        std::uint8_t pos[kPartidos];
        for (int m = 0; m < kPartidos; ++m) pos[m] = usados_.posicion(m, objetivos.fila(f)[m]);
        const std::uint32_t punto = usados_.IndiceLineal(pos);
        if (objetivo_[punto] == 0) objetivos_.push_back(punto);
        objetivo_[punto] = 1;
    }
    cobertura_.assign(total_, 0);
    lugar_.assign(total_, 0);
    aleatorio_.sembrar(semilla);
}

std::uint32_t BusquedaCobertura::empaquetar(std::uint32_t punto) const {
    std::uint32_t cifras = 0;
    for (int m = kPartidos - 1; m >= 0; --m) {
        const auto c = static_cast<std::uint32_t>(c_[m]);
        cifras |= (punto % c) << (4 * (kPartidos - 1 - m));
        punto /= c;
    }
    return cifras;
}

// Matches in which two packed points differ: a nibble of the xor is not zero.
int BusquedaCobertura::distancia(std::uint32_t a, std::uint32_t b) {
    std::uint32_t x = a ^ b;
    x = (x | x >> 1 | x >> 2 | x >> 3) & 0x111111u;
    return std::popcount(x);
}

void BusquedaCobertura::cubrir(std::uint32_t y) {
    const std::uint32_t i = lugar_[y];
    const std::uint32_t ultimo = sinCubrir_.back();
    sinCubrir_[i] = ultimo;
    lugar_[ultimo] = i;
    sinCubrir_.pop_back();
}

void BusquedaCobertura::descubrir(std::uint32_t y) {
    lugar_[y] = static_cast<std::uint32_t>(sinCubrir_.size());
    sinCubrir_.push_back(y);
}

void BusquedaCobertura::anadir(std::uint32_t punto) {
    const std::uint32_t cifras = empaquetar(punto);
    auto llega = [this](std::uint32_t y) {
        if (cobertura_[y]++ == 0 && objetivo_[y]) cubrir(y);
    };
    bola(punto, cifras, 0, radio_, llega);
    puntos_.push_back(punto);
    cifras_.push_back(cifras);
    quieta_.push_back(0);
}

void BusquedaCobertura::colocar(const AlmacenApuestas& apuestas) {
    std::fill(cobertura_.begin(), cobertura_.end(), 0);
    sinCubrir_.clear();
    for (std::uint32_t y : objetivos_) descubrir(y);
    puntos_.clear();
    cifras_.clear();
    quieta_.clear();
    for (std::size_t f = 0; f < apuestas.filas(); ++f) {
        std::uint8_t pos[kPartidos];
        bool dentro = true;
        for (int m = 0; m < kPartidos; ++m) {
            const std::uint8_t r = apuestas.fila(f)[m];
            pos[m] =
                r >= 1 && r <= kResultados ? static_cast<std::uint8_t>(usados_.posicion(m, r)) : 0;
            dentro = dentro && pos[m] != 0;
        }
        std::uint32_t punto = dentro ? usados_.IndiceLineal(pos) : 0;
        if (!dentro || objetivo_[punto] == 0) punto = objetivos_[azar(objetivos_.size())];
        anadir(punto);
    }
}

void BusquedaCobertura::quitarApuesta() {
    std::size_t elegida = 0;
    std::int64_t menos = std::numeric_limits<std::int64_t>::max();
    std::size_t empates = 0;
    for (std::size_t b = 0; b < puntos_.size(); ++b) {
        std::int64_t solo = 0;  // targets only this bet reaches
        auto contar = [&](std::uint32_t y) {
            if (cobertura_[y] == 1 && objetivo_[y]) ++solo;
        };
        bola(puntos_[b], cifras_[b], 0, radio_, contar);
        if (solo < menos) {
            menos = solo;
            elegida = b;
            empates = 1;
        } else if (solo == menos && azar(++empates) == 0) {
            elegida = b;
        }
    }
    auto deja = [this](std::uint32_t y) {
        if (--cobertura_[y] == 0 && objetivo_[y]) descubrir(y);
    };
    bola(puntos_[elegida], cifras_[elegida], 0, radio_, deja);
    puntos_[elegida] = puntos_.back();
    cifras_[elegida] = cifras_.back();
    quieta_[elegida] = quieta_.back();
    puntos_.pop_back();
    cifras_.pop_back();
    quieta_.pop_back();
}

int BusquedaCobertura::valorar(std::size_t b, int partido, int valor) const {
    const std::uint32_t desplazamiento =
        static_cast<std::uint32_t>(valor) * paso_[partido] -
        static_cast<std::uint32_t>(posicion(cifras_[b], partido)) * paso_[partido];
    int perdidos = 0;
    int ganados = 0;
    auto contar = [&](std::uint32_t y) {
        if (cobertura_[y] == 1 && objetivo_[y]) ++perdidos;
        const std::uint32_t z = y + desplazamiento;
        if (cobertura_[z] == 0 && objetivo_[z]) ++ganados;
    };
    capa(puntos_[b], cifras_[b], partido, 0, radio_, contar);
    trabajo_ += static_cast<std::uint64_t>(capa_[partido]);
    return perdidos - ganados;
}

void BusquedaCobertura::mover(std::size_t b, int partido, int valor) {
    const std::uint32_t desplazamiento =
        static_cast<std::uint32_t>(valor) * paso_[partido] -
        static_cast<std::uint32_t>(posicion(cifras_[b], partido)) * paso_[partido];
    auto cambiar = [&](std::uint32_t y) {
        if (--cobertura_[y] == 0 && objetivo_[y]) descubrir(y);
        const std::uint32_t z = y + desplazamiento;
        if (cobertura_[z]++ == 0 && objetivo_[z]) cubrir(z);
    };
    capa(puntos_[b], cifras_[b], partido, 0, radio_, cambiar);
    const int desplazado = 4 * (kPartidos - 1 - partido);
    puntos_[b] += desplazamiento;
    cifras_[b] =
        (cifras_[b] & ~(0xFu << desplazado)) | (static_cast<std::uint32_t>(valor) << desplazado);
}

// A bet goes straight onto a target, one match at a time; only the last place need be a target.
void BusquedaCobertura::saltar(std::size_t b, std::uint32_t destino) {
    const std::uint32_t cifras = empaquetar(destino);
    for (int m = 0; m < kPartidos; ++m) {
        const int v = posicion(cifras, m);
        if (posicion(cifras_[b], m) != v) mover(b, m, v);
    }
}

// One move: a random uncovered target x; among the bets nearest to x, every shift of one of
// their Resultados to x's (which covers x when the bet was one match too far) that lands on a
// target is valued by the change in the number of uncovered targets, and the best one is made,
// ties drawn at random. A bet moved in the last few moves is tabu, unless its move covers
// everything. When no shift is allowed a nearest bet jumps onto x.
void BusquedaCobertura::paso() {
    ++pasos_;
    const std::uint32_t x = sinCubrir_[azar(sinCubrir_.size())];
    const std::uint32_t cx = empaquetar(x);
    int cerca = kPartidos + 1;
    cercanas_.clear();
    trabajo_ += cifras_.size();
    for (std::size_t b = 0; b < cifras_.size(); ++b) {
        const int d = distancia(cifras_[b], cx);
        if (d > cerca) continue;
        if (d < cerca) {
            cerca = d;
            cercanas_.clear();
        }
        cercanas_.push_back(static_cast<std::uint32_t>(b));
    }

    int mejor = std::numeric_limits<int>::max();
    std::size_t empates = 0;
    std::size_t eb = 0;
    int em = 0;
    const auto faltan = static_cast<std::int64_t>(sinCubrir_.size());
    for (std::uint32_t b : cercanas_) {
        for (int m = 0; m < kPartidos; ++m) {
            const int antes = posicion(cifras_[b], m);
            const int v = posicion(cx, m);
            if (antes == v) continue;
            const std::uint32_t destino = puntos_[b] + static_cast<std::uint32_t>(v) * paso_[m] -
                                          static_cast<std::uint32_t>(antes) * paso_[m];
            if (!objetivo_[destino]) continue;
            const int delta = valorar(b, m, v);
            if (quieta_[b] > pasos_ && faltan + delta > 0) continue;
            if (delta < mejor) {
                mejor = delta;
                empates = 1;
                eb = b;
                em = m;
            } else if (delta == mejor && azar(++empates) == 0) {
                eb = b;
                em = m;
            }
        }
    }
    if (empates == 0) {
        saltar(cercanas_[azar(cercanas_.size())], x);
        return;
    }
    mover(eb, em, posicion(cx, em));
    quieta_[eb] = pasos_ + kTenencia;
}

AlmacenApuestas BusquedaCobertura::codigos() const {
    AlmacenApuestas a(puntos_.size());
    for (std::size_t b = 0; b < puntos_.size(); ++b) {
        std::uint8_t* fila = a.fila(b);
        for (int m = 0; m < kPartidos; ++m) {
            fila[m] = usados_.codigo(m, posicion(cifras_[b], m) + 1);
        }
    }
    return a;
}

}  // namespace velmora
