#include "games/memory/ParametrosMemory.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Assets.h"

namespace tiko {

namespace {

using Pasos = std::array<int, AjusteParametrosSO::kPasos>;

constexpr Pasos Todos(int v) {
    return {v, v, v, v, v, v};
}

// The game reads step 0 only; the other steps are kept equal to it.
AjusteParametrosSO Operacion(TipoOperacion tipo, Tema tema, int min1, int max1, int min2, int max2) {
    AjusteParametrosSO a;
    a.tipoOperacion = tipo;
    a.tema = tema;
    a.operando1Min = Todos(min1);
    a.operando1Max = Todos(max1);
    a.operando2Min = Todos(min2);
    a.operando2Max = Todos(max2);
    return a;
}

CategoriaSO Parejas(rt::Assets& assets, const std::string& nombre,
                    std::initializer_list<std::pair<const char*, const char*>> dibujos) {
    CategoriaSO c;
    c.NombreCategoria = nombre;
    for (int vez = 0; vez < 2; ++vez)
        for (const auto& [dibujo, clave] : dibujos) {
            rt::SpriteRef imagen = assets.GetSprite(dibujo);
            c.Variantes.push_back({clave, imagen, imagen});
        }
    return c;
}

}  // namespace

std::array<AjusteParametrosSO, 3> ParametrosMemory::OperacionesA() {
    // Sums of 1 to 6 and 1 to 6 (answers 2 to 12); differences of up to 15 (answers 1 to 14).
    const AjusteParametrosSO sumas = Operacion(TipoOperacion::suma, Tema::frutas, 1, 6, 1, 6);
    const AjusteParametrosSO restas = Operacion(TipoOperacion::resta, Tema::frutas, 2, 15, 1, 6);
    return {sumas, sumas, restas};
}

std::array<AjusteParametrosSO, 3> ParametrosMemory::OperacionesB() {
    // Differences of up to 10 (answers 1 to 9); products of 2 to 5 by 2 to 5 (ten different answers).
    const AjusteParametrosSO restas = Operacion(TipoOperacion::resta, Tema::transportes, 2, 10, 1, 5);
    const AjusteParametrosSO productos = Operacion(TipoOperacion::multiplicacion, Tema::transportes, 2, 5, 2, 5);
    return {restas, restas, productos};
}

CategoriaSO ParametrosMemory::Frutas(rt::Assets& assets) {
    // Four fruits a child tells apart by shape as well as colour.
    return Parejas(assets, "frutas",
                   {{"fruit_apple", "Manzana"},
                    {"fruit_banana", "Plátano"},
                    {"fruit_grapes", "Uvas"},
                    {"fruit_watermelon", "Sandía"}});
}

CategoriaSO ParametrosMemory::Instrumentos(rt::Assets& assets) {
    return Parejas(assets, "instrumentos",
                   {{"memory_instrument_drum", "Tambor"},
                    {"memory_instrument_guitar", "Guitarra"},
                    {"memory_instrument_trumpet", "Trompeta"},
                    {"memory_instrument_xylophone", "Xilófono"}});
}

}  // namespace tiko
