#pragma once
// The shape puzzle. Five black silhouettes stay where the scene puts them, each with its name under
// it; five pictures lie on shuffled start places. The child drags each picture onto its silhouette:
// one that comes close enough snaps on at once, even with the finger still down, and celebrates; one
// left elsewhere drifts back home two seconds after the finger lets go. When all five are placed the
// game ends, with one star less for every ten seconds it took (at least one). How close is close
// enough depends on the child's level. Stage 0 shows animals, 1 vehicles, 2 fruits, and the stages
// after them shapes in colours drawn at random.
//
// The level animator (on this object) gets the triggers "PiezaResuelta1" to "PiezaResuelta5" as the
// pictures snap, "PuzzleConseguido" at the end and "IrAEscena" on leaving; its clips may call the
// timeline hooks Final and PlayWhoses.

#include <array>
#include <string>

#include "core/LevelManager.h"
#include "games/shape_puzzle/ElementoPuzzle.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class ArrastreForma;
class GameManager;
class MusicManager;

class PuzzleManager : public LevelManager {
  public:
    static constexpr int kElementos = 5;
    static constexpr int kImagenesPorConjunto = 8;
    static constexpr int kImagenesUsadas = 7;  // picture 0 and six to draw four from
    // Touches are kept this many pixels inside the screen's sides, bottom and top.
    static constexpr float kMargenLados = 30.f, kMargenAbajo = 20.f, kMargenArriba = 50.f;
    static constexpr int kOrdenAlFrente = 210;  // sorting order of the picture being dragged
    static constexpr float kProfundidadAlFrente = -0.1f;
    static constexpr float kSegundosPorEstrella = 10.f;
    static constexpr int kMaxEstrellas = 10;

    using Conjunto = std::array<rt::SpriteRef, kImagenesPorConjunto>;
    using Nombres = std::array<std::string, kImagenesPorConjunto>;

    PuzzleManager();
    ~PuzzleManager() override;

    static PuzzleManager* Instance();

    // ---- set in the scene
    std::array<float, 3> AyudaPrecisionNivel{1.f, 0.7f, 0.45f};  // snap tolerance by level, world units
    std::array<ElementoPuzzle, kElementos> ElementosPuzzle{};
    rt::Color _blanco = rt::Color::White();  // pictures of stages 0 to 2
    rt::Color _negro = rt::Color::Black();   // the silhouettes
    Conjunto _animales2{}, _formas{}, _transporte{}, _frutas{};
    Nombres _nombreAnimales2{}, _nombresFormas{}, _nombreTransporte{}, _nombreFrutas{};
    int _mascaraTiles = 0;  // layers of the draggable pictures

    // ---- the game as it stands
    int PiezasColocadas = 0;
    float PrecisionSeleccionada = 0;
    std::array<rt::Vec3, kElementos> PuzzlePosicion{};  // the scene's places of the pictures: the start places
    const Conjunto& SpriteElementos() const { return _SpriteElementos; }
    const Nombres& NombreElementos() const { return _nombreElementos; }
    // The picture of the stage's set that element k shows, and the start place it was dealt.
    int ImagenDe(int k) const { return _imagenes[static_cast<size_t>(k)]; }
    int LugarDe(int k) const { return _lugares[static_cast<size_t>(k)]; }
    ArrastreForma* FormaDe(int k) const;
    ArrastreForma* FormaArrastrada() const { return _dedoActual >= 0 ? _formaArrastrada : nullptr; }
    bool Resuelto() const { return _resuelto; }
    int Dificultad() const { return _dificultadPuzzle; }
    int EtapaJuego() const { return _escenario; }

    // A screen point kept inside the screen's edges: 30 px from the sides, 20 px from the bottom and
    // 50 px from the top.
    static rt::Vec2 AplicarLimites(rt::Vec2 entrada, int anchoPantalla, int altoPantalla);
    rt::Vec2 AplicarLimites(rt::Vec2 entrada) const;
    // Picture 0 for element 0, and four different pictures out of 1 to 6 for the others.
    static std::array<int, kElementos> SortearImagenes();
    // A shuffle of the five start places.
    static std::array<int, kElementos> SortearLugares();
    // One star less for every ten seconds, from ten down to one.
    static int EstrellasPorTiempo(float segundos);

    // Brings a picture to the front and pushes the ones that were above it back.
    void TraerAlFrente(rt::GameObject& pieza);

    // ---- timeline hooks
    void Final();
    void PlayWhoses();

    // ---- LevelManager
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    void IrAMenu(const std::string& escena) override;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void PrepararTablero();
    rt::Vec3 PuntoMundo(rt::Vec2 pantalla) const;
    bool Agarrar(rt::Vec2 pantalla, int dedo);
    void SeguirArrastre();
    void TerminarArrastre();
    void ComprobarEncajes();

    Conjunto _SpriteElementos{};
    Nombres _nombreElementos{};
    std::array<int, kElementos> _imagenes{};
    std::array<int, kElementos> _lugares{};
    rt::Animator* _anim = nullptr;
    rt::SpriteRenderer* _puzzle1Fijo = nullptr;
    int _dificultadPuzzle = 0;
    int _escenario = 0;
    int _nivel = 0;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    bool _resuelto = false;
    ArrastreForma* _formaArrastrada = nullptr;
    int _dedoActual = -1;
    std::string _escena = "Menu";
    bool _sinEstado = false;  // no game state: the scene hands over to "company"

    static inline PuzzleManager* _instance = nullptr;
};

}  // namespace tiko
