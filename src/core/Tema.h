#pragma once

namespace tiko {

// Picture theme of an exercise; the same numbering indexes GameManager::Categorias.
enum class Tema { animales = 0, transportes = 1, frutas = 2 };

}  // namespace tiko
