#pragma once
// The box of birds of the meadow: a tap lets the birds out ("HacerMagia" on its animator), with the
// magic box's sparkles.

#include "menu/BotonCajaMagia.h"

namespace tiko {

class BotonCajaPajaros : public BotonCajaMagia {
  protected:
    const char* Magia() const override { return "HacerMagia"; }
};

}  // namespace tiko
