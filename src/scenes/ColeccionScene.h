#pragma once
// The sticker album, "Coleccion": a book on a table, its cover and then three stickers a page, each
// with its mosaic and memory buttons once won; the page arrows, the way back to the menu, the star
// counter with its confetti, and on the last page the grown-ups' corner behind the gate.

namespace rt {
class Engine;
}

namespace tiko {

// Where each sticker of the table lies in the book: sheet 0 is the cover, then kCromosPorPagina
// stickers a page in the table's order, and the grown-ups' corner after the last sticker.
struct AlbumLayout {
    static constexpr int kCromosPorPagina = 3;
    // The sheet of the sticker at `indice` in the table.
    static int Hoja(int indice);
    // The sheets of an album of `cromos` stickers: an odd count, so that the last is a right-hand page.
    static int Hojas(int cromos);
    // The pages the album turns, after its first turn, to show the sticker at `indice`.
    static int PaginasAPasar(int indice);
};

void BuildColeccionScene(rt::Engine& e);

}  // namespace tiko
