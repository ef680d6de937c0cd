#pragma once
// The menu's one owner of state. Every menu button sends it a short entry ("Play", "config", "Edad7",
// "Minijuego3", "atras" ...); it reads the entry by its current state, opens and closes panels through
// their animators and leaves the menu by loading another scene after the exit animation. It also lays
// out the stages, places and glides the camera, runs the age keypad (its rules in TecladoEdad) and hands
// new stars to the counter.

#include <string>
#include <vector>

#include "core/Enlaces.h"
#include "menu/Bandera.h"
#include "menu/EstadoMenu.h"
#include "menu/NotificacionCromo.h"
#include "menu/TecladoEdad.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class Animator;
class CircleCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

class ContadorEstrellas;
class GameManager;
class IndicadorEscena;
class Localizator;
class MusicManager;

class MenuManager : public rt::Component {
  public:
    static constexpr float kRetrasoSalida = 1.5f;       // exit animation before a scene load
    static constexpr float kRetrasoEdad = 3.f;          // age keypad closing before the stages open
    static constexpr float kPrimerEscenario = 20.f;     // camera x of stage 0
    static constexpr float kSeparacion = 4.f;           // gap between stages beyond one screen width
    static constexpr float kPosicionPrincipal = -30.f;  // camera x of the main screen
    // Link names given to the platform (their addresses are configuration).
    static constexpr const char* kEnlaceJuego = Enlaces::PaginaJuego;
    static constexpr const char* kEnlaceMasJuegos = Enlaces::MasJuegos;

    MenuManager();
    ~MenuManager() override;
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    static MenuManager* Instance() { return _instance; }

    // ---- set in the scene
    std::vector<float> posicionesCamara;  // camera x of each stage, by stage number
    float screenWidth = 16.f;             // visible width of the camera, world units
    IndicadorEscena* indicadorEscena = nullptr;
    rt::GameObject* HUDStages = nullptr;  // shown only on the stages
    rt::GameObject* BotonNivel = nullptr;
    std::vector<NotificacionCromo> notificacionCromos;
    rt::GameObject* indicadorNuevoJuego = nullptr;
    std::vector<Bandera> Banderas;
    rt::GameObject* SeleccionadoBasico = nullptr;
    rt::GameObject* SeleccionadoIntermedio = nullptr;
    rt::GameObject* SeleccionadoDificil = nullptr;
    rt::SpriteRenderer* _spriteAudio = nullptr;
    rt::TextMesh* _textoAudio = nullptr;  // with a Localizator
    rt::SpriteRef AudioOn, AudioOff;
    rt::GameObject* _tikoTransicion = nullptr;
    rt::GameObject* PantallaValorar = nullptr;

    EstadoMenu estado = EstadoMenu::Principal;
    EstadoMenu estadoAnterior = EstadoMenu::Principal;

    // The current stage (-1: the main screen), kept by the game state; writing it switches the music.
    int Escenario() const;
    void SetEscenario(int valor);

    // Every menu button's entry point; a game button passes its stage, the others -2.
    bool EntradaMenu(const std::string& entrada, int escenario = -2);
    // Reads one entry in the current state; true when it was handled.
    bool MaquinaEstados(const std::string& entrada);
    void MoverAEscenario(int nuevoEscenario);
    // Puts the camera, the state and the stage controls in place for the current stage at once.
    void ColocarCamara();
    // The snap rule of the camera: the nearest stage to currentPosition, which becomes the current stage.
    bool GetClosestPosition(float currentPosition, float& targetPosition);
    void CargarEscena();
    bool CambiarIdioma(const std::string& idioma);
    void cambiarBandera(const std::string& idioma);
    void ActualizarBotonSilencio();
    // Starts or stops the critters that cross the menu (every MovimientoElementosMenu under the menu).
    void ActivarBichosMenu(bool movimiento);
    // Hands the stars earned since the last delivery to the star counter, flying from the current stage.
    void EntregarEstrellas();
    void AdelantarRisaTiko();
    // Shows the objects tagged for the current level and hides the other levels' ones.
    void VisualizarElementosPorNivel();
    void ArrancarJuegoDesdeEdad();
    // No more rating offers; opens the game's page in the app store (called past the grown-ups' gate).
    void _valorar();
    // Back from a game on the stages: shows at most one thing (a new sticker, the stage-change hint, the
    // rating offer to a grown-up, or the game just opened); what is not shown waits for a later return.
    void ComprobarDesbloqueos();

    // The age keypad as the child sees it (for the scene and the tests).
    std::string TextoEdad() const;
    const std::string& Escena() const { return _escena; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(rt::Collider2D& other) override;
    // The stages are laid out again for the new width, and the camera keeps to its stage.
    void OnScreenResized() override;

  private:
    // The stages side by side for the camera's visible width, and the camera's drag limits.
    void ColocarEscenarios();
    void Maquina(const std::string& entrada, bool& consumido);
    void Salir(const std::string& escena);
    void TeclaEdad(const std::string& entrada, bool& consumido);
    void CerrarEdad(bool atras);
    void MarcarNivel(int nivel);
    void ActivarArrastre(bool activo);
    void MostrarEdadGuardada();
    void MostrarTeclado(const TecladoEdad::Vista& vista);
    void PonerBotonPlayEdad(bool encendido);
    void Disparar(rt::Animator* animador, const char* trigger);
    void ResponderValorar(const std::string& entrada, bool& consumido);

    rt::Animator* _animCromos = nullptr;
    rt::ParticleSystem* _fxCromos = nullptr;
    std::string _escena;
    rt::Animator* _animator = nullptr;
    ContadorEstrellas* _contadorEstrellas = nullptr;
    rt::Animator* _animPantallaSeleccionaEdad = nullptr;
    rt::TextMesh* _textoEdad = nullptr;
    rt::SpriteRenderer* _spriteBotonPlayEdad = nullptr;
    rt::CircleCollider2D* _colliderBotonPlayEdad = nullptr;
    rt::Renderer* _indicadorparpadeante = nullptr;
    rt::Renderer* _meshTextoEdad = nullptr;
    rt::CircleCollider2D* _colliderBotonAtrasEdad = nullptr;
    rt::SpriteRenderer* _spriteBotonAtrasEdad = nullptr;
    rt::CircleCollider2D* _colliderBotonPlay = nullptr;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    rt::Animator* _animSelIdioma = nullptr;
    rt::SpriteRenderer* _spriteSelIdioma = nullptr;
    rt::Animator* _animConfig = nullptr;
    Localizator* _nivelIndicador = nullptr;
    rt::Vec2 _positionInicial{};

    static inline MenuManager* _instance = nullptr;
};

}  // namespace tiko
