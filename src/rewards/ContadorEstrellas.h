#pragma once
// The star counter, the frame "MarcoEstrellas" with its number. It shows the stars already celebrated;
// a delivery flies the new ones from a point into the frame, then the number counts up one by one, green
// and pulsing, with a burst of particles. Every star is celebrated once: the game state remembers how
// many have been shown.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class ParticleSystem;
class TextMesh;
}  // namespace rt

namespace tiko {

class EstrellaEntregada;
class GameManager;

class ContadorEstrellas : public rt::Component {
  public:
    static constexpr float kEsperaCuenta = 0.5f;  // the stars' flight before the count
    static constexpr float kPaso = 0.1f;          // seconds per star counted
    static constexpr float kVerde = 1.5f;         // the number stays green this long after the count
    static constexpr float kPalpito = 0.5f;       // one pulse

    ContadorEstrellas() = default;
    ~ContadorEstrellas() override;
    ContadorEstrellas(const ContadorEstrellas&) = delete;
    ContadorEstrellas& operator=(const ContadorEstrellas&) = delete;

    static ContadorEstrellas* Instance() { return _instance; }

    rt::TextMesh* TextoNumeroEstrellas = nullptr;  // the first label among the counter's children
    rt::ParticleSystem* Celebracion = nullptr;     // set in the scene

    // Delivers the stars earned since the last delivery, flying from a world point. The game state
    // already holds the new total.
    void Entregar(rt::Vec3 posicionPartida);
    // Shows the game state's whole total at once, with no flight or count (stars added by other means
    // than a game).
    void MostrarTotal();

    int EstrellasMostradas() const { return _estrellasMostradas; }
    int EstrellasDefinitivas() const { return _estrellasDefinitivas; }
    bool Palpitando() const { return _palpito; }
    const std::vector<EstrellaEntregada*>& Estrellas() const { return _estrellas; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void IniciarCuenta();
    void ActualizarCuenta();
    void FinalizarCuenta();
    void Escribir();

    int _estrellasMostradas = 0;
    int _estrellasDefinitivas = 0;
    bool _palpito = false;
    float _tiempoPalpito = 0;
    rt::Vec3 _escalaNormal{1, 1, 1};
    rt::Color _colorNormal{};  // the number's designed top colour, which the count turns green for a while
    GameManager* _gm = nullptr;
    std::vector<EstrellaEntregada*> _estrellas;

    static inline ContadorEstrellas* _instance = nullptr;
};

}  // namespace tiko
