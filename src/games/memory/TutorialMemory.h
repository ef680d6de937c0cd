#pragma once
// The memory game's tutorial, for a child who cannot read: two cards of this very game (a pair of its
// pictures, or one of its operations' kind and the result) are turned by a hand, one after the other,
// and show their ticks. It plays before the cards are dealt, and comes back over the board when the
// child has done nothing useful for a while; a tap, or the skip button, puts it away.
//
// The level animator plays it (state "Ayuda", trigger "Ayuda", back to "Juego" on "FinAyuda"); its clips
// call the timeline hooks InicioDemostracion and AciertoDemostracion.

#include <array>
#include <string>

#include "core/VarianteSO.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace tiko {

class MemoryTile;

class TutorialMemory : public rt::Component {
  public:
    static constexpr float kEsperaAyuda = 10.f;  // seconds without a useful tap before the hint

    std::array<MemoryTile*, 2> _cartas{};  // set in the scene: the two cards the hand turns

    TutorialMemory();

    // What the two cards show: a pair of this game's pictures, or an operation and its result.
    void MostrarPareja(const VarianteSO& cara, const rt::SpriteRef& dorso);
    void MostrarOperacion(const std::string& operacion, const std::string& resultado, const std::string& signo);
    // The child did something useful (turned a card): the hint waits again.
    void Actividad() { _inactivo = 0; }
    bool MostrandoAyuda() const;
    void OcultarAyuda();
    float Inactivo() const { return _inactivo; }

    // ---- timeline hooks
    void InicioDemostracion();   // the cards face-down, without ticks
    void AciertoDemostracion();  // the pair is right: ticks and the right sound

    void Update() override;

  private:
    bool TableroQuieto() const;

    VarianteSO _variante;
    rt::SpriteRef _dorso;
    std::string _operacion, _resultado, _signo;
    bool _esOperacion = false;
    float _inactivo = 0;
};

}  // namespace tiko
