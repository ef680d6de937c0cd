#pragma once
// The counting game. A nest at the bottom of the screen shows an exercise (a number to count to, or a
// small sum or difference); birds of four colours fly across the sky. The child drags or flicks birds
// of the nest's colour into the nest, can send the last nested bird away again, and presses the check
// button when the nest holds the answer. A right check is celebrated and the next exercise follows; a
// wrong one costs a life (none at the youngest level). After the last exercise the game is won.
//
// The tutorial and the end panels are animations of the level animator (on this object); they call the
// timeline hooks ComprobarTutorial, ActualizarContadorTutorial, ContarTutorial, RechazarTutorial,
// AnimarMamasPajaro, PlaySilbato, PlayWhoses, MostrarNidos, OcultarNidos, PreparacionEscena, ReanudarRonda
// and Final. The round's colour is drawn as the scene starts, so the tutorial shows the round's own rule
// (birds of the mother's colour go in, another colour is refused); it comes back ("RecordarTutorial")
// whenever the child has done nothing useful for kEsperaRecordatorio seconds of play, with the round's
// nested birds put aside meanwhile.

#include <array>
#include <string>
#include <vector>

#include "core/AjusteParametrosSO.h"
#include "core/LevelManager.h"
#include "games/counting/Nidos.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

namespace rt {
class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace rt

namespace tiko {

class AparicionNidos;
class GameManager;
class MuestraResultado;
class MusicManager;
class PajaroContar;
class Vidas;

class ContarManager : public LevelManager {
  public:
    static constexpr int kNumPajarosBuffer = 50;    // birds in the pool
    static constexpr int kCapacidadNido = 12;       // the nest's 4 x 3 places
    static constexpr int kMaxSorteos = 1000;        // draws tried for an answer unlike the previous one
    static constexpr float kEsperaVictoria = 1.5f;  // from the last right check to the win
    // Play with nothing useful done (a bird into the nest or sent out of it, a right check) for this long
    // brings the tutorial back.
    static constexpr float kEsperaRecordatorio = 10.f;

    ContarManager();
    ~ContarManager() override;

    static ContarManager* Instance();

    // ---- set in the scene
    std::array<AjusteParametrosSO, 3> parametrosTematicaA{};  // stage 1, per level
    std::array<AjusteParametrosSO, 3> parametrosTematicaB{};  // stage 2, per level
    std::array<AjusteParametrosSO, 3> parametrosTematicaC{};  // any other stage, per level
    int _numeroEjercicios = 3;
    rt::Template pajaro;        // the bird the pool is made of
    std::vector<Nidos> _nidos;  // one nest set per theme index
    AparicionNidos* _aparicionNidos = nullptr;
    int _numeroNidos = 1;  // nest sets handled by the scene preparation
    MuestraResultado* _muestraResultado = nullptr;
    std::vector<rt::SpriteRef> Fondos;                // one sky per theme index
    std::vector<rt::GameObject*> personajes;          // one mother character per theme index
    int _mascaraPajaros = 0;                          // layers of the birds, for the touch test
    int _mascaraBotonesNidos = 0;                     // layers of the nest buttons, for the touch test
    std::vector<rt::Animator*> pajarosTutorial;       // the tutorial's birds that go in: the round's colour
    rt::Animator* pajaroTutorialOtroColor = nullptr;  // the one it shows refused: another colour

    // ---- asked by the birds
    // A bird reached the nest: its place (1 to 12), 0 when the nest is full, -1 for another colour.
    int LlegadaPajaro(int indiceColor, PajaroContar* pajaro);
    // A flying bird has left the game.
    void PajaroEscapa(int indiceColor);
    rt::Collider2D* GetColliderNido() const;

    // ---- the nest's buttons
    void ComprobarNido();  // the check button ("BotonNido1")
    void SoltarPajaro();   // send the last nested bird away ("SoltarNido1")

    // ---- timeline hooks (called by the level animator only)
    void ComprobarTutorial();
    void ActualizarContadorTutorial();
    void AnimarMamasPajaro();
    void PlaySilbato();
    void PlayWhoses();
    void MostrarNidos();
    void OcultarNidos();
    void PreparacionEscena();
    void Final();
    void ContarTutorial(int cuenta);  // a tutorial bird landed: the count and its landing sound
    void RechazarTutorial();          // a tutorial bird of another colour refused
    void ReanudarRonda();             // the reminder is over: the round as the child left it

    // ---- LevelManager
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    void SaltarTutorial() override;
    void IrAMenu(const std::string& escena) override;

    // ---- what the game is doing (as the screen shows it, and for the tests)
    const AjusteParametrosSO& Parametros() const { return parametros; }
    int Nivel() const { return _nivel; }
    int Escenario() const { return _escenario; }
    int Dificultad() const { return _dificultad; }
    int ColorNido() const { return colorNido; }
    int Resultado() const { return _resultado; }
    int Acumulado() const { return _acumulado; }
    const std::string& Operacion() const { return _operacion; }
    int NumeroEjercicio() const { return _numeroEjercicio; }
    int PajarosEnJuego() const { return _pajarosEnJuego; }
    int PajarosCorrectosEnJuego() const { return _pajarosCorrectosEnJuego; }
    float VelocidadPajaros() const { return _velocidadPajaros; }
    const Nidos& NidosActuales() const { return _nidosActuales; }
    const std::array<PajaroContar*, kNumPajarosBuffer>& Pajaros() const { return _pajaros; }
    PajaroContar* PajaroArrastrado() const { return _dedoActual >= 0 ? _pajaroArrastrado : nullptr; }
    bool Recordando() const { return _recordando; }  // the tutorial is back, the round waits
    float Inactivo() const { return _inactivo; }     // seconds of play since the last useful action
    static const std::array<float, 6>& NivelesVelocidad();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void NuevoEjercicio();
    void SacarPajaro(bool forzarColorNido = false);
    void ProgramarSacarPajaro();
    void ActualizarIndicador();
    void SecuenciaResuelto();
    void EspantarPajaros();
    void PartidaPerdida();
    void ComprobarToque(rt::Vec2 pantalla, int dedo);
    void ManejarToques();
    void ExponerGanchos();
    void RecordarTutorial();
    void PintarColorNido();
    void MostrarAnidados(bool visibles);
    void SonarLlegada(int cuenta);

    AjusteParametrosSO parametros{};
    int _numeroEjercicio = 0;
    Nidos _nidosActuales;
    rt::Transform* _padrePajaros = nullptr;
    Vidas* _vidas = nullptr;
    rt::SpriteRenderer* _srCielo = nullptr;
    int _pajarosEnJuego = 0;
    int _pajarosCorrectosEnJuego = 0;
    std::array<PajaroContar*, kNumPajarosBuffer> _pajaros{};
    int _indicePajaro = 0;
    std::array<PajaroContar*, kNumPajarosBuffer> _pajarosNido{};
    rt::Animator* _animator = nullptr;
    rt::Animator* _animPersonaje = nullptr;
    int _nivel = 0;
    int _escenario = 0;
    std::array<float, 6> _nivelesVelocidad{};
    int colorNido = 0;
    int _resultado = 0;
    int _acumulado = 0;
    int _pajarosDistintos = 0;
    std::string _operacion;
    float _velocidadPajaros = 2.f;
    int _dificultad = 0;
    int _anteriorColor = -1;
    PajaroContar* _pajaroArrastrado = nullptr;
    int _dedoActual = -1;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    std::string _escena = "Menu";
    bool _sinEstado = false;  // no game state: the scene hands over to "company"
    bool _poolCreado = false;
    bool _recordando = false;
    float _inactivo = 0;

    static inline ContarManager* _instance = nullptr;
};

}  // namespace tiko
