#pragma once

namespace tiko {

// Kind of exercise of a parameter asset. The numbers are part of the assets, keep them.
enum class TipoOperacion {
    conteo = 0,
    suma = 1,
    resta = 2,
    multiplicacion = 3,
    division = 4,
    combinadas = 5,
    colores = 6
};

}  // namespace tiko
