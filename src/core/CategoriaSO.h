#pragma once
// A picture category (animals, transport, fruit, the puzzle pictures): a name and its variants.

#include <string>
#include <vector>

#include "core/VarianteSO.h"

namespace tiko {

class CategoriaSO {
  public:
    std::string NombreCategoria;
    std::vector<VarianteSO> Variantes;

    // One variant drawn uniformly; an empty variant when the category has none.
    VarianteSO ElementoAlAzar() const;
    // A copy with the same name and every variant once, in random order.
    CategoriaSO Sorteo() const;
    // A nameless category of the first `parejas` variants, each exactly twice, in random order. Asking for
    // more pairs than there are variants deals only the variants there are.
    CategoriaSO SorteoMemory(int parejas) const;
};

}  // namespace tiko
