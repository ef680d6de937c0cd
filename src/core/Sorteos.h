#pragma once
// Shuffles without repetition, shared by every draw of pictures, colours and card layouts.

#include <vector>

namespace tiko {

class Sorteos {
  public:
    // A random sequence of numElementos * (repeticiones + 1) values in which each of 0..numElementos-1
    // occurs exactly repeticiones + 1 times. Empty for numElementos <= 0.
    static std::vector<int> SorteoPosiciones(int numElementos, int repeticiones = 0);
};

}  // namespace tiko
