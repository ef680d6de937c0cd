#pragma once
// The grown-ups' gate. Whatever leads out of the game (its page in the app store, the publisher's list
// of games) opens only past it: the gate asks for the product of a number from 15 to 25 and a number
// from 7 to 9, to be typed on its keypad. The answer always has three digits and is checked as soon as
// the third is typed; random keys hit it once in a thousand tries, and three wrong answers close the
// gate, so a young child does not pass it by chance. A grown-up passes it in a few seconds, with a
// finger or the mouse.

#include <functional>
#include <string>

#include "platform/Component.h"

namespace rt {
class Animator;
class Random;
class TextMesh;
}  // namespace rt

namespace tiko {

class ControlParental : public rt::Component {
  public:
    static constexpr int kIntentos = 3;  // wrong answers before the gate closes
    static constexpr int kCifras = 3;    // digits of every answer

    // One question: a x b.
    struct Pregunta {
        int a = 15, b = 7;
        int Resultado() const { return a * b; }
        std::string Texto() const;  // "23 × 8 = ?"
        static Pregunta Sortear(rt::Random& azar);
    };
    enum class Resultado { Sigue, Fallo, Pasa, Cierra };

    ~ControlParental() override;
    static ControlParental* Instance() { return _instance; }

    // ---- set in the scene
    rt::GameObject* _panel = nullptr;         // shown while the gate is open (it takes every tap)
    rt::TextMesh* _textoPregunta = nullptr;   // the question
    rt::TextMesh* _textoRespuesta = nullptr;  // the digits typed so far
    rt::Animator* _animator = nullptr;        // triggers "Abrir", "Cerrar" and "Fallo"

    // Opens the gate with a fresh question; `alPasar` runs once a grown-up has answered, `alCerrar` when
    // the gate closes without it (its close key, or too many wrong answers).
    void Abrir(std::function<void()> alPasar, std::function<void()> alCerrar = {});
    // Closes without passing.
    void Cerrar();
    // A key of the gate: "0" to "9", "Borrar" or "Cerrar".
    Resultado Pulsar(const std::string& tecla);

    bool Abierta() const { return _abierta; }
    const Pregunta& PreguntaActual() const { return _pregunta; }
    const std::string& Tecleado() const { return _tecleado; }

    void Awake() override;

  private:
    void NuevaPregunta();
    void Mostrar();
    void Terminar(bool pasa);

    bool _abierta = false;
    Pregunta _pregunta;
    std::string _tecleado;
    int _fallos = 0;
    std::function<void()> _alPasar, _alCerrar;

    static inline ControlParental* _instance = nullptr;
};

}  // namespace tiko
