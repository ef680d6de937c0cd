#pragma once
// The balloon game. Each exercise shows a question at the top: a row of pictures to count, a written
// sum or difference, or (the colour variant) a colour's name with a disc of that colour. Up to six
// balloons rise from below the screen, each with a number or, in the colour variant, a colour; the child
// pops the one that answers. A right pop counts; popping a wrong one or letting the right one float
// away costs a life, and in the colour variant a wrong pop costs a life while the exercise goes on.
// Four right answers win.
//
// The tutorial, the question indicator and the end panels are animations of the level animator (on
// this object). The tutorial plays this game's first exercise: the manager draws it when the tutorial
// starts, shows its question, and dresses the tutorial's balloons with its answer (on the last of them)
// and two wrong ones; the tutorial's hand pops the right one. Timeline hooks: ComprobarTutorial,
// PincharTutorial, PlaySilbato, PlayWhoses, PreparacionEscena, Final.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ColorJuego.h"
#include "games/balloons/GloboDidactico.h"
#include "games/balloons/JuegoRespuestas.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class GlobosManager : public JuegoRespuestas {
  public:
    static constexpr int kNumeroGlobos = 6;
    static constexpr float kEscalaBase = 0.55f;
    static constexpr float kAlturaSalida = -7.f;     // balloons start this far below, give or take 1.5
    static constexpr float kAlturaCreacion = -10.f;  // where they wait before the first exercise
    static constexpr int kOrdenGlobos = 100;         // balloon j is drawn from 100 + 4 j up

    GlobosManager();
    ~GlobosManager() override;

    static GlobosManager* Instance();

    // ---- set in the scene
    // Per stage (0, 1 and 4): one asset per level, then the one for children aged exactly 7.
    std::array<AjusteParametrosSO, 4> parametrosA{};
    std::array<AjusteParametrosSO, 4> parametrosB{};
    std::array<AjusteParametrosSO, 4> parametrosC{};
    std::array<rt::SpriteRef, 2> _formasGlobo{};
    rt::Template globo;                           // the balloon
    std::vector<rt::SpriteRef> Fondos;            // skies by stage
    std::vector<GloboDidactico*> globosTutorial;  // the tutorial's balloons; the last one is popped
    std::vector<PatronColor> patronesIndicador;   // the colour disc's pattern per colour

    // ---- asked by the balloons: a balloon burst, popped by the child (`pulsado`) or floated away. False
    // exactly when the burst counts as an error.
    bool Pinchado(bool pulsado, const std::string& textoGlobo, const std::string& colorGlobo);
    void ExplotarGlobos(bool explotarBueno = true);

    // ---- timeline hooks
    void ComprobarTutorial();
    void PincharTutorial();  // the tutorial's hand pops the right balloon
    void PreparacionEscena();

    // ---- LevelManager
    void SaltarTutorial() override;

    // ---- what the game is doing
    bool EsColores() const { return esColores; }
    int GlobosVisibles() const { return _globosVisibles; }
    float VelocidadGlobos() const { return _velocidadGlobos; }
    const std::array<GloboDidactico*, kNumeroGlobos>& Globos() const { return _globos; }
    // The balloon that answers the open exercise (null when none is open or it has burst).
    GloboDidactico* GloboBueno() const;
    static const std::array<float, 6>& NivelesVelocidad();

    void Awake() override;
    void Start() override;

  protected:
    void NuevoEjercicio() override;
    void Explotar(bool explotarBueno) override { ExplotarGlobos(explotarBueno); }
    void Tocar(rt::Collider2D& globo) override;
    bool MuestraElResultado() const override { return !esColores; }

  private:
    // One exercise as drawn: the question, the answer, and per balloon its colour and text.
    struct Ejercicio {
        std::string pregunta;
        std::string resultado;
        int valor = 0;
        ColorJuego color;  // the asked colour (colour variant)
        std::vector<std::string> textos;
        std::vector<ColorJuego> colores;
    };
    Ejercicio Sortear();
    void MostrarPregunta(const Ejercicio& e);
    void VestirTutorial(const Ejercicio& e);
    const std::string& Respuesta(const GloboDidactico& g) const;

    bool esColores = false;
    std::array<GloboDidactico*, kNumeroGlobos> _globos{};
    std::optional<Ejercicio> _primero;  // drawn for the tutorial, played as the first exercise
    float _velocidadGlobos = 1.f;
    int _globosVisibles = 6;
    rt::SpriteRenderer* _srCielo = nullptr;
    rt::SpriteRenderer* _operacionCentro = nullptr;
    rt::SpriteRenderer* _operacionDerecha = nullptr;
    rt::SpriteRenderer* _operacionIzquierda = nullptr;
    rt::SpriteRenderer* _circuloColor = nullptr;
    bool _tutorialVisto = false;
    bool _preparada = false;

    static inline GlobosManager* _instance = nullptr;
};

}  // namespace tiko
