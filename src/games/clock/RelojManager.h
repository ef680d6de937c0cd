#pragma once
// The clock game: a race against a clock (on stages other than the first, a metronome). Each exercise
// shows a row of pictures to count or a written sum or difference; up to four answer balloons float
// below it while the clock runs down. The child taps the balloon with the answer before the clock runs
// out; any tap stops the clock. A wrong answer or the clock running out costs a life and brings a new
// exercise. Four right answers win.
//
// The clock's animator runs "RelojJuegoMovimiento" from a start point set by the difficulty (a later
// point leaves less time) and calls the timeout at its end; "RelojJuegoParado" is the stopped clock.
// The game opens at the end of its tutorial animation; the helping hand shows the first round's answer
// and comes back whenever the child goes on without a right answer. Timeline hooks of the level
// animator: ComprobarTutorial, PlaySilbato, PlayWhoses, PreparacionEscena, Final.

#include <array>
#include <string>
#include <vector>

#include "games/balloons/JuegoRespuestas.h"

namespace rt {
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class ResultadoReloj;

class RelojManager : public JuegoRespuestas {
  public:
    static constexpr int kNumeroOperaciones = 4;  // answer balloons at most
    static constexpr int kOrdenGlobos = 100;      // balloon i is drawn from 100 + 4 i up

    RelojManager();
    ~RelojManager() override;

    static RelojManager* Instance();

    // ---- set in the scene
    std::array<AjusteParametrosSO, 3> parametrosA{};  // the clock, per level
    std::array<AjusteParametrosSO, 3> parametrosB{};  // the metronome, per level
    std::array<rt::GameObject*, 2> relojes{};         // the clock and the metronome
    std::array<rt::GameObject*, 2> fondos{};          // their backgrounds
    std::vector<rt::Transform*> _posicionesResultados;
    rt::Animator* _animReloj = nullptr;
    rt::Animator* _animMetronomo = nullptr;
    std::vector<ResultadoReloj*> _opciones;

    // ---- asked by the answer balloons and the clock
    // Judges an answer: a tapped balloon's number (`pulsado`), or the clock running out. True when right.
    bool Seleccionado(bool pulsado, const std::string& textoOpcion);
    void TimeoutReloj();
    void MatarBotones(bool matarBueno = true);

    // ---- timeline hooks
    void ComprobarTutorial();
    void PreparacionEscena();

    // ---- LevelManager
    void SaltarTutorial() override;

    // ---- what the game is doing
    bool EsMetronomo() const { return _escenario != 0; }
    rt::Animator* AnimActual() const { return _animActual; }
    float VelocidadReloj() const { return _velocidadReloj; }
    int OperacionesVisibles() const { return _operacionesVisibles; }
    static const std::array<float, 6>& NivelesVelocidad();

    void Awake() override;
    void Start() override;

  protected:
    void NuevoEjercicio() override;
    void Explotar(bool explotarBueno) override { MatarBotones(explotarBueno); }
    void Tocar(rt::Collider2D& globo) override;
    void Detener() override;

  private:
    rt::Animator* _animActual = nullptr;
    float _velocidadReloj = 1.f;
    int _operacionesVisibles = 6;
    rt::SpriteRenderer* _operacionCentro = nullptr;
    rt::SpriteRenderer* _operacionDerecha = nullptr;
    rt::SpriteRenderer* _operacionIzquierda = nullptr;
    rt::SpriteRenderer* _circuloColor = nullptr;
    bool _tutorialSaltado = false;
    bool _preparada = false;

    static inline RelojManager* _instance = nullptr;
};

}  // namespace tiko
