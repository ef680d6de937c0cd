#pragma once
// One sticker of the album: its name (also the suffix of its saved key "Cromo_" + name), the star total
// that unlocks it, whether it is the album's gift (there from the album's first opening, whatever the
// stars, and never announced in the menu; never given for rating the game), and how many album pages to
// turn after the album's first automatic turn to show it.

#include <string>

namespace tiko {

struct CromoColeccion {
    std::string Nombre;
    int Estrellas = 0;
    bool Valorar = false;  // the gift
    int PaginasAPasar = 0;
};

}  // namespace tiko
