#pragma once
// What the menu shows when the child comes back from a game, at most one thing a return: a sticker the
// stars have just unlocked, the hint that shows the way to the next stage, the rating offer (made to a
// grown-up) or a pointer to the game that has just opened. This class makes the decision and keeps the
// store's books for it; the menu shows what it decided. What is not shown waits in the store for a later
// return.

#include <string>
#include <vector>

namespace tiko {

class GameManager;

class ComprobacionRegreso {
  public:
    static constexpr int kUltimoJuego = 14;  // the highest activation order

    enum class Aviso { Nada, Cromo, Tutorial, Valorar, NuevoJuego };
    struct Resultado {
        Aviso aviso = Aviso::Nada;
        int cromo = -1;   // Cromo: the index, in the list walked, of the sticker to announce
        int paginas = 0;  // Cromo: the album pages to turn to it
        int juego = 0;    // NuevoJuego: the order of the game that has just opened
    };

    // The check, for the sticker names of the menu's notifications in album order. `valorarPosible`:
    // the rating offer can be made (the store page has an address and the grown-ups' gate is there).
    static Resultado Comprobar(const GameManager& gm, const std::vector<std::string>& cromos, bool valorarPosible);

    // The analytics event of an answer to the rating offer: "PantallaValorar" and the pending value at
    // which the offer was made.
    static std::string EventoValorar();
};

}  // namespace tiko
