#pragma once
// One card of the memory game. Dealt at a point well away from its place, it waits a moment, flies in
// and lies face-down. Asked to, it turns face-up by a half turn about its vertical axis (the card narrows
// and its other side comes round) and tells the manager when the turn is over; it turns face-down again
// going on the same way round, and shows a green tick once its pair has been found.
//
// A card carries pictures (a variant's picture on the face, a back picture) or texts (an operation or a
// result on the face, the operation sign on the back), and the key it shares with its pair (Nombre).
// The template carries the face on the side that looks at the camera after the half turn.

#include <string>

#include "core/VarianteSO.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class Animator;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

class MemoryManager;

class MemoryTile : public rt::Component {
  public:
    enum class EstadoTile {
        Inicial = 0,     // dealt, waiting to fly in
        Colocando = 1,   // flying in
        Destapando = 2,  // turning face-up
        Tapando = 3,     // turning face-down
        Destapado = 4,   // face-up
        Tapado = 5,      // face-down, at rest: the only state a tap turns
        Resuelto = 6,    // pair found
    };

    static constexpr float _velocidadColocacion = 1.5f;  // fly-in progress per second (about 0.67 s)
    static constexpr float _velocidadDestapar = 4.f;     // face-up turn (0.25 s)
    static constexpr float _velocidadTapar = 5.f;        // face-down turn (0.2 s)
    static constexpr float kFinEfecto = 0.99f;           // a flight or turn past this is over
    static constexpr float kTamanoDorso = 1.f;           // the back fills the card's unit square
    static constexpr float kTamanoCara = 0.9f;           // the face picture leaves a margin

    // ---- parts of the card template
    rt::SpriteRenderer* _dorso = nullptr;
    rt::SpriteRenderer* _cara = nullptr;
    rt::TextMesh* _textoDorso = nullptr;
    rt::TextMesh* _textoCara = nullptr;
    rt::Animator* _tickVerde = nullptr;  // trigger "Pop"

    // A picture card: it starts `dist` away from `pos` (its place) in a random direction and flies in
    // after a random wait of up to a second.
    void ColocacionInicial(rt::Vec3 pos, float dist, const VarianteSO& cara, const rt::SpriteRef& dorso);
    // A text card: the operation or result on its face, the sign on its back, the result as its key.
    void ColocacionInicial(rt::Vec3 pos, float dist, const std::string& cara, const std::string& dorso,
                           const std::string& resultado);
    // The same contents without the flight (the tutorial's cards), the tick put away.
    void PonerContenido(const VarianteSO& cara, const rt::SpriteRef& dorso);
    void PonerContenido(const std::string& cara, const std::string& dorso, const std::string& resultado);
    // Starts the face-up turn; true only if the card lay face-down at rest.
    bool Destapar();
    // Starts the face-down turn; true only if the card lay face-up (never once solved).
    bool Tapar();
    // Part of a found pair: it stays face-up with its tick for the rest of the game.
    void Resuselto();
    // The matching key.
    const std::string& Nombre() const { return _nombre; }
    // Starts the fly-in (a delayed call after the deal).
    void ComienzaColocacion();

    EstadoTile Estado() const { return _estado; }
    float Progreso() const { return _progresoEfecto; }
    rt::Vec3 PosInicial() const { return _posInicial; }
    rt::Vec3 PosEstatica() const { return _posEstatica; }
    // A text card (its face is a text rather than a picture).
    bool EsTexto() const { return _esTexto; }

    void Start() override;
    void Update() override;

  private:
    void PrepararVuelo(rt::Vec3 pos, float dist);
    void Programar();

    EstadoTile _estado = EstadoTile::Inicial;
    float _progresoEfecto = 0;
    rt::Vec3 _posInicial{};
    rt::Vec3 _posEstatica{};
    rt::Vec3 _angulo{};
    std::string _nombre;
    bool _esTexto = false;
    MemoryManager* _manager = nullptr;
};

}  // namespace tiko
