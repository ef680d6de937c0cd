#pragma once
// What the two games answered on balloons share, the balloon game and the clock game: the child wins
// after four right answers; every answer moves the stored difficulty of this game, stage and level with
// the streaks the two games share (a streak begun in one goes on in the other); an error costs a life
// (none at the youngest level); after each answer the balloons go, the right answer is shown and the
// next exercise, the win or the loss follows; pause and leaving are the level shell's. Each game says
// how it draws and shows an exercise and how its balloons burst.
//
// One exercise is judged once: an answer that comes after its exercise was judged (two fingers in one
// frame, a tap in the frame of a timeout, a late timeout) counts for nothing. When the child goes on
// without a right answer, the helping hand shows this round's answer.

#include <string>
#include <vector>

#include "core/AjusteParametrosSO.h"
#include "core/LevelManager.h"
#include "platform/Math.h"

namespace rt {
class Animator;
class Collider2D;
class TextMesh;
class Transform;
}  // namespace rt

namespace tiko {

class GameManager;
class ManoAyuda;
class MuestraContar;
class MuestraResultado;
class MusicManager;
class Vidas;

class JuegoRespuestas : public LevelManager {
  public:
    static constexpr int kMaxRechazos = 100;        // draws turned down before one is taken anyway
    static constexpr float kEsperaAyuda = 10.f;     // seconds without a right answer before the hand helps
    static constexpr float kAntesResultado = 0.5f;  // result sequence: balloons go, then the answer shows
    static constexpr float kResultadoVisible = 1.5f;
    static constexpr float kAntesNuevo = 3.f;
    static constexpr float kAntesAlegria = 0.7f;
    static constexpr float kAntesVictoria = 0.3f;

    ~JuegoRespuestas() override;

    // ---- set in the scene
    int _numeroEjercicios = 4;  // right answers that win
    MuestraContar* _muestraContar = nullptr;
    MuestraResultado* _muestraResultado = nullptr;
    int _mascaraGlobos = 0;  // layers of the answer balloons, for the touch test
    ManoAyuda* _manoAyuda = nullptr;
    // The label of the written question, looked up by its name in the scene.
    rt::TextMesh* Operacion = nullptr;
    // Seconds into the first exercise before the hand first helps (a game without a tutorial of its
    // own shows its rule on the first round).
    float esperaPrimeraAyuda = kEsperaAyuda;

    // ---- timeline hooks of the level animator
    void PlaySilbato();  // the whistle, then the in-game music
    void PlayWhoses();
    void Final();  // leaves for the menu

    // ---- LevelManager
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    // Leaving: nothing goes on counting in the second before the next scene (the result sequence, the
    // clock), the balloons go, the pause's music comes back, and the shell's exit plays.
    void IrAMenu(const std::string& escena) override;

    // ---- what the game is doing (as the screen shows it, and for the tests)
    const AjusteParametrosSO& Parametros() const { return parametros; }
    int Nivel() const { return _nivel; }
    int Escenario() const { return _escenario; }
    int Dificultad() const { return _dificultad; }
    int NumeroEjercicio() const { return _numeroEjercicio; }
    const std::string& Resultado() const { return _resultado; }
    const std::vector<std::string>& ResultadosAnteriores() const { return _resultadosAnteriores; }
    bool EjercicioAbierto() const { return _ejercicioAbierto; }
    bool Terminada() const { return _terminada; }
    float SinAcierto() const { return _sinAcierto; }

    void Update() override;

  protected:
    // `prueba` names the game in the saved difficulty ("globos", "reloj").
    explicit JuegoRespuestas(std::string prueba);

    // The start both games make: game state, level, stage, saved difficulty, start time, lives. False
    // without game state, and the scene then hands over to "company".
    bool LeerEstado();
    void ClampDificultad();
    // A count from the step's range (both ends included), within what the counting display shows and,
    // up to kMaxRechazos tries, unlike the last right answer.
    int SortearConteo() const;
    // An exercise of the asset unlike every one answered right in this game (up to kMaxRechazos tries).
    void SortearOperacionNueva(int& valor, std::string& texto) const;
    // Whether a question was answered right in this game: any of them, or the last one.
    bool Repetida(const std::string& pregunta, bool todas) const;
    // The exercise is shown: it is recorded under the index of the next right answer, the question
    // indicator comes in, and the hand will point at `respuesta` when it helps.
    void AbrirEjercicio(const std::string& pregunta, rt::Transform* respuesta);
    // An answer: the new difficulty (saved at once), the count of right answers, or a life.
    void Anotar(bool correcto);
    // The exercise is over: the result sequence runs.
    void CerrarEjercicio(bool correcto);
    int VidasRestantes() const;

    // ---- what each game does its own way
    virtual void NuevoEjercicio() = 0;
    // Freezes the balloon with the right answer (when `explotarBueno` is false) and bursts the others
    // without judging.
    virtual void Explotar(bool explotarBueno) = 0;
    // A child's touch reached an answer balloon's collider.
    virtual void Tocar(rt::Collider2D& globo) = 0;
    // Whether the right answer is shown after each answer.
    virtual bool MuestraElResultado() const { return true; }
    // Leaving: what moves by itself stops.
    virtual void Detener() {}

    AjusteParametrosSO parametros{};
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    Vidas* _vidas = nullptr;
    rt::Animator* _animator = nullptr;
    int _nivel = 0;
    int _escenario = 0;
    int _numeroEjercicio = 0;
    int _dificultad = 1;
    std::string _resultado;
    std::vector<std::string> _resultadosAnteriores;
    std::string _escena = "Menu";
    bool _sinEstado = false;  // no game state: the scene hands over to "company"

  private:
    void SecuenciaResultado(bool correcto);
    void Seguir();
    void PartidaPerdida();
    void ManejarToques();
    void TocarPantalla(rt::Vec2 pantalla);
    void Ayudar();

    std::string _prueba;
    bool _ejercicioAbierto = false;
    bool _terminada = false;
    float _sinAcierto = 0;  // seconds of open exercises since the last right answer
    rt::Transform* _respuesta = nullptr;
};

}  // namespace tiko
