#pragma once
// One rising balloon of the balloon game. It carries a colour and a text, rises with a small sideways
// drift (shooting up from below the screen until it reaches its own speed), bursts when popped or when
// it reaches the edge above the screen, and has the burst judged by the balloon game's manager. A frozen
// balloon bursts without being judged. Six are made per game and reused for every exercise.

#include <string>
#include <vector>

#include "core/ColorJuego.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

class GlobosManager;
class MusicManager;

// A colour's own pattern, one picture per balloon shape: colours a child must tell apart differ in
// pattern too. The first highlight of the balloon draws it.
struct PatronColor {
    std::string color;                    // a colour name of the palette
    std::vector<rt::SpriteRef> porForma;  // in the order of GloboDidactico::formas
};

class GloboDidactico : public rt::Component {
  public:
    static constexpr float kAlturaLlegada = -1.f;      // below this a balloon shoots up
    static constexpr float kEmpujeBajoPantalla = 5.f;  // extra upward speed per unit below it

    // ---- set in the scene
    rt::TextMesh* textoGlobo = nullptr;
    rt::ParticleSystem* explosionGlobo = nullptr;
    rt::Animator* feedbackPositivo = nullptr;  // trigger "Pop"
    rt::Animator* feedbackNegativo = nullptr;  // trigger "Pop"
    std::vector<rt::SpriteRenderer*> brillos;  // drawn over the balloon, the first with the colour's pattern
    std::vector<rt::SpriteRef> formas;         // the shapes it can be given
    std::vector<PatronColor> patrones;

    // Ready for a new exercise: at `posInicial` with a speed and a size drawn around the bases, tinted
    // with the colour, showing the text, drawn from `sortValue` up (highlights above, the text at + 3).
    void ResetearGlobo(const ColorJuego& color, const std::string& texto, const rt::SpriteRef& formaGlobo,
                       float velocidadBase, float escalaBase, rt::Vec3 posInicial, int sortValue);
    // Bursts the balloon (sound and burst); with `feedback`, and when it was not frozen, the manager
    // judges it: `pulsado` says the child popped it, false that it floated away.
    void PincharGlobo(bool pulsado = true, bool feedback = true);
    void Pulsado() { PincharGlobo(true, true); }
    // A balloon neither burst nor frozen becomes frozen: it goes on rising, but its burst is not judged.
    void Congelar();

    bool Explotado() const { return _explotado; }
    bool Congelado() const { return _congelado; }
    const std::string& Color() const { return _color; }
    const std::string& Texto() const { return _texto; }
    rt::Vec3 Velocidad() const { return _velocidad; }
    rt::Collider2D* Collider() const { return _col; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(rt::Collider2D& other) override;

  private:
    void PonerPatron();

    GlobosManager* _globosManager = nullptr;
    rt::Vec3 _velocidad{};
    std::string _color;
    std::string _texto;
    bool _explotado = true;
    bool _congelado = false;
    rt::SpriteRenderer* _sr = nullptr;
    rt::Collider2D* _col = nullptr;
    MusicManager* _mm = nullptr;
};

}  // namespace tiko
