#pragma once
// The rules of the age keypad, apart from the objects that show it: what a key does to the digits on
// the display, which parts of the keypad are lit, and what age and level a closing reads. The menu
// manager owns the keypad's objects and applies what these rules decide.

#include <string>
#include <string_view>

namespace tiko {

class TecladoEdad {
  public:
    // What the keypad shows.
    struct Vista {
        std::string texto;       // the digits typed
        bool teclaPlay = false;  // the play key is usable and visible
        bool cursor = true;      // the blinking cursor
        bool digitos = false;    // the digits' renderer
    };

    enum class Tecla {
        Rechazada,  // nothing changes and the key is not consumed
        Cambia,     // the display changed: show the new view
        Cerrar,     // "PlayEdad" or "AtrasEdad": the screen closes
    };

    // One key pressed while the screen is open, with `texto` on the display. For Tecla::Cambia, `vista`
    // is what the keypad shows next.
    static Tecla Pulsar(std::string_view entrada, const std::string& texto, Vista& vista);
    // The display for an age stored (its digits) or for none (empty, with the cursor); the play key
    // is off either way until a digit is typed.
    static Vista Guardada(int edad);
    // The age read from the display when the screen closes: 1 when the display is not a number.
    static int EdadTecleada(const std::string& texto);
    // Whether a closing stores the typed age: only a new age confirmed with the play key.
    static bool EdadNueva(bool atras, int tecleada, int guardada) { return !atras && tecleada != guardada; }
    // The level label's key for a level (0 to 2), nullptr for any other value.
    static const char* ClaveNivel(int nivel);
};

}  // namespace tiko
