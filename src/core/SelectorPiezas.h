#pragma once
// The small panel on which the child chooses how many pieces the next picture game has: one number,
// a button for fewer and one for more, and the play button that hands the chosen option index to the
// scene's picture game (the mosaic, the picture memory or the turning tiles). The level animator shows
// the panel ("ElegirNivel") and takes it away ("FinElegirNivel").
//
// The game receives the option index, not the piece count: each game turns it into a grid of its own,
// so each scene's selector lists the counts its game makes of the same indices (OpcionesMosaico ...).
// Its buttons are found by a ray from the camera against their 3D boxes, by name: "BtnBajarPiezas",
// "BtnSubirPiezas", "BotonPlay". A touch acts when the finger lifts, the mouse when its button goes down.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace rt {
class TextMesh;
}

namespace tiko {

class SelectorPiezas : public rt::Component {
  public:
    static constexpr float kLargoRayo = 20.f;
    static constexpr const char* kBotonBajar = "BtnBajarPiezas";
    static constexpr const char* kBotonSubir = "BtnSubirPiezas";
    static constexpr const char* kBotonPlay = "BotonPlay";
    // The turning tiles come in four boards only.
    static constexpr int kMaximoIndiceRompecabezas = 3;

    // The counts each game makes of the option indices.
    static const std::vector<int>& OpcionesMosaico();       // 2x2 up to 7x7
    static const std::vector<int>& OpcionesMemory();        // 3x2 up to 6x4 cards
    static const std::vector<int>& OpcionesRompecabezas();  // 2, 4, 6 and 9 tiles

    // ---- set in the scene
    int _mascaraBotones = 0;                     // layers of the panel's three buttons
    rt::TextMesh* _textoNumeroPiezas = nullptr;  // shows the piece count
    std::vector<int> _opciones = OpcionesMemory();

    // The option the panel opens at: the stored step of the picture games plus two per level, within
    // the options (a stored value no game wrote, or the level before an age is known, stays in range);
    // the turning tiles open at most at their last board.
    static int IndiceInicial(int dificultadGuardada, int nivel, bool rompecabezas, int numeroOpciones);

    int Indice() const { return _indice; }
    int NumeroPiezas() const { return _numeroPiezas; }
    // Stores the count and writes it on the label.
    void SetNumeroPiezas(int valor);
    // One option down (-1) or up (+1), never past the first or the last.
    void CambiarPiezas(int direccion);
    // A tap on the button of that name. Play hands the choice over once: the panel is on its way out,
    // and a second press must not start the game twice.
    void ProcesarPulsacion(const std::string& nombreBoton);
    bool Elegido() const { return _elegido; }

    void Start() override;
    void Update() override;

  private:
    void Probar(float x, float y);

    int _indice = 0;
    int _numeroPiezas = 6;
    bool _elegido = false;
};

}  // namespace tiko
