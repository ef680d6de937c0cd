#pragma once
// The names of the pages outside the game that it may open (their addresses are configuration: a line
// "name = https://..." in links.txt in the data directory). The game names a link, never an address; a
// button whose link has no address is not shown, and every link opens only past the grown-ups' gate.

namespace tiko {

struct Enlaces {
    static constexpr const char* PaginaJuego = "pagina-juego";  // the game's page in the app store
    static constexpr const char* MasJuegos = "mas-juegos";      // the publisher's list of games
};

}  // namespace tiko
