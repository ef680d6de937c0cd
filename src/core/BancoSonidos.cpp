#include "core/BancoSonidos.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace tiko {

namespace {

// Every recipe of every sound file, filled while the program starts (before main) and only read after.
std::vector<RecetaSonido>& Recetas() {
    static std::vector<RecetaSonido> recetas;
    return recetas;
}

const RecetaSonido* Buscar(std::string_view nombre) {
    for (const RecetaSonido& r : Recetas()) {
        if (r.nombre == nombre) return &r;
    }
    return nullptr;
}

}  // namespace

BancoSonidos::Registro::Registro(std::initializer_list<RecetaSonido> recetas) {
    Recetas().insert(Recetas().end(), recetas.begin(), recetas.end());
}

rt::ClipRef BancoSonidos::Clip(std::string_view name) {
    if (const auto hecho = _clips.find(name); hecho != _clips.end()) return hecho->second;
    const RecetaSonido* receta = Buscar(name);
    if (receta == nullptr || receta->hacer == nullptr) return nullptr;
    rt::ClipRef clip = std::make_shared<const rt::AudioClip>(receta->hacer(_avisos));
    _clips.emplace(std::string(name), clip);
    return clip;
}

bool BancoSonidos::Existe(std::string_view name) const {
    return Buscar(name) != nullptr;
}

bool BancoSonidos::EsBucle(std::string_view name) const {
    const RecetaSonido* receta = Buscar(name);
    return receta != nullptr && receta->bucle;
}

std::vector<std::string> BancoSonidos::Nombres() const {
    // The files register in the order they are linked: the list is sorted so that it never depends on it.
    std::vector<RecetaSonido> recetas = Recetas();
    std::sort(recetas.begin(), recetas.end(), [](const RecetaSonido& a, const RecetaSonido& b) {
        return std::make_tuple(!a.bucle, a.nombre) < std::make_tuple(!b.bucle, b.nombre);
    });
    std::vector<std::string> nombres;
    nombres.reserve(recetas.size());
    for (const RecetaSonido& r : recetas) nombres.emplace_back(r.nombre);
    return nombres;
}

}  // namespace tiko
