#pragma once
// The base of every mini-game manager. It gives the scene one reachable manager, the operations that
// the level's buttons and the input router call (pause, skip the tutorial, leave for a scene, abandon,
// the back key, end of game), the analytics event of the game and the record of which games have been
// finished, on which the menu's unlocking rests.
//
// The common level shell (the pause window, the end panels and the exit) is the same in every game:
// a game's SetPausa and IrAMenu call PausaNivel and SalirAEscena, which drive it.

#include <string>

#include "platform/Component.h"

namespace rt {
class Animator;
}

namespace tiko {

class LevelManager : public rt::Component {
  public:
    // Seconds between asking for a pause and stopping the clock: the pause window opens meanwhile.
    static constexpr float kRetrasoPausa = 0.4f;
    // Seconds between leaving and the load of the next scene: the exit transition plays meanwhile.
    static constexpr float kRetrasoSalida = 1.f;

    LevelManager();
    ~LevelManager() override;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // The scene's manager, or null in a scene without a game.
    static LevelManager* Instance();

    std::string nombreAnaliticas = "test";  // set per scene

    // The analytics event: the base name + "E" + stage + "N" + level (the bare name without game state).
    virtual std::string _nombreEvento() const;
    // Creation: becomes the instance. A game that overrides it calls it first.
    void Awake() override;
    // The child won: marks the game as played and, the first time, leaves the menu a pointer to the
    // game just opened up. Games call it from their own end.
    virtual void PartidaTerminada();
    virtual void SetPausa(bool _pausado = true);
    virtual void SaltarTutorial();
    virtual void IrAMenu(const std::string& escena);
    // The back key toggles the pause.
    virtual void EscapePulsado();
    // Sends "Abandona" with the whole seconds played, then leaves for the scene.
    virtual void Abandonar(const std::string& escena);

    // The panel's stars (1 to 3) that an award of 1 to 10 stars is worth, a third of the ten each: the
    // games that give stars by time. The games with lives light one star per life left.
    static int EstrellasEncendidas(int estrellasGanadas);

    // One analytics event ("Entra", "Gana", "Pierde", "Abandona"); nothing without game state.
    void Analitica(const std::string& resultado, int segundos = 0, int estrellasGanadas = 0);

    // Losing focus (another app, the screen off) pauses a running game as its pause button would;
    // coming back leaves it paused until the child resumes.
    void OnApplicationFocus(bool focused) override;
    // A level that goes while its clock is stopped must not leave the next scene frozen.
    void OnDestroy() override;

    bool EstadoPausa() const { return _estadoPausa; }
    bool Jugando() const { return _jugando; }
    bool Pausando() const { return _pausando; }
    float TiempoInicial() const { return _tiempoInicial; }
    // The scene asked for by the last exit (empty before one).
    const std::string& EscenaDestino() const { return _escenaDestino; }

  protected:
    // The shell's pause, for a game's SetPausa. Refused while the window is opening or play has not
    // started. Pausing opens "VentanaPausa" (bool "Pausa"), pauses the in-game music and stops the
    // clock after kRetrasoPausa; resuming closes the window, restarts the clock and the music.
    void PausaNivel(bool pausado);
    // The shell's exit, for a game's IrAMenu: trigger "IrAEscena" on the level animator and the scene
    // load kRetrasoSalida later.
    void SalirAEscena(const std::string& escena);
    // Whole seconds of game time since play started.
    int SegundosJugados() const;
    // Writes a won game on the end panel below this object: the minutes on "Minutos", the seconds on
    // "Segundos" (two digits), the stars on "NumeroEstrellas", and lights `encendidas` of the panel's
    // three stars.
    void EscribirTiempoYEstrellas(float segundos, int estrellas, int encendidas);
    // The animator on the manager's own object (tutorial, end panels, exit).
    rt::Animator* AnimadorNivel() const;

    bool _estadoPausa = false;
    bool _jugando = false;
    float _tiempoInicial = 0;  // game time (Time::time) at which play started

  private:
    bool _pausando = false;
    std::string _escenaDestino;

    static inline LevelManager* _instance = nullptr;
};

}  // namespace tiko
