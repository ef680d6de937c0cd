#pragma once
// A built-in player for the memory game (--autoplay), through synthetic touches only. It plays as an
// attentive child: it watches the opening a moment and taps the skip button, presses play on the
// piece-count selector of the album games, then turns cards one at a time and remembers what every card
// it has seen face-up shows (the picture, or the number an operation or a result comes to). A card whose
// twin it remembers is matched at once; otherwise it tries a card it has not seen yet.

#include <map>
#include <string>

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class MemoryManager;
class MemoryTile;

class JugadorAutomaticoMemory : public rt::Component {
  public:
    float pausa = 0.45f;          // seconds between two taps
    float esperaTutorial = 1.5f;  // seconds of the opening watched before skipping it

    // What a child reads off a face-up card: the number its text comes to ("3+4" and "7" both read "7"),
    // or the name of its picture.
    static std::string Lectura(const MemoryTile& carta);
    // The value of "12", "3+4", "9-2", "3x4", "12:3" or "2+4-3", worked left to right; 0 for no number.
    static int Calcular(const std::string& texto);

    void Update() override;

  private:
    bool Tocar(const rt::GameObject& objeto);
    MemoryTile* Elegir(const MemoryManager& m, const MemoryTile* destapado) const;

    std::map<const MemoryTile*, std::string> _vistas;
    float _espera = 0;
};

}  // namespace tiko
