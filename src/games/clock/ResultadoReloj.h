#pragma once
// One answer balloon of the clock game: it shows a number, pops when tapped and hands its number to the
// clock game for judging, then shows the right or wrong feedback. Frozen, a tap only pops it. The
// balloons live for the whole scene and are reused for every exercise. Its feedback pictures are not
// part of it (every picture of the balloon goes when it pops).

#include <string>
#include <vector>

#include "games/clock/EstadoBotonReloj.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

class MusicManager;
class RelojManager;

class ResultadoReloj : public rt::Component {
  public:
    // ---- set in the scene
    rt::TextMesh* textoGlobo = nullptr;
    rt::ParticleSystem* explosionGlobo = nullptr;
    rt::Animator* feedbackPositivo = nullptr;  // trigger "Pop"
    rt::Animator* feedbackNegativo = nullptr;  // trigger "Pop"

    EstadoBotonReloj Estado() const { return _estado; }
    // Every picture of the balloon and its collider are on exactly when the state is not hidden.
    void SetEstado(EstadoBotonReloj estado);

    // Ready for a new exercise at a world point, showing `texto` (drawn at sortValue + 3).
    void ResetearGlobo(const std::string& texto, rt::Vec3 posInicial, int sortValue);
    // Pops the balloon (sound and burst); with `feedback`, and when it was answerable, the clock game
    // judges its number.
    void SeleccionarBoton(bool pulsado = true, bool feedback = true);
    void Pulsado() { SeleccionarBoton(true, true); }
    // An answerable balloon becomes frozen.
    void Congelar();

    const std::string& Texto() const { return _texto; }
    rt::Collider2D* Collider() const { return _col; }

    void Awake() override;
    void Start() override;

  private:
    RelojManager* _relojManager = nullptr;
    std::string _texto;
    EstadoBotonReloj _estado = EstadoBotonReloj::oculto;
    std::vector<rt::SpriteRenderer*> _sr;
    rt::Collider2D* _col = nullptr;
    MusicManager* _mm = nullptr;
};

}  // namespace tiko
