/*
 * Moves one card through its life: dealt far from its place, flown in, turned face-up and
 * face-down, and finally frozen once its pair is found. The public calls only change the state and
 * reset the progress; Update then advances that progress each frame and writes the position or
 * angle from it. Flight, face-up turn and face-down turn share the one progress counter, so a card
 * does one of them at a time. When a face-up turn ends, the card reports to the manager.
 */
#include "games/memory/MemoryTile.h"

#include <algorithm>

#include "core/MusicManager.h"
#include "games/memory/MemoryManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

constexpr float kInclinacionCamara = -0.3f;  // the fly-in starts a little towards the camera
constexpr float kVolumenAterrizaje = 0.45f;  // a whole deal lands at once: each card only softly

// A picture fitted to a square of `lado` units of the card, whatever its own size.
void Ajustar(rt::SpriteRenderer& sr, const rt::SpriteRef& imagen, float lado) {
    sr.sprite = imagen;
    if (!imagen) return;
    const rt::Vec2 tamano = imagen->worldSize();
    // A picture without a size would divide by zero below, so the renderer keeps the scale it had.
    if (tamano.x <= 0 || tamano.y <= 0) return;
    sr.transform().SetLocalScale({lado / tamano.x, lado / tamano.y, 1});
}

void Mostrar(rt::TextMesh* t, const std::string& texto) {
    if (!t) return;
    t->gameObject().SetActive(true);
    t->SetText(texto);
}

}  // namespace

void MemoryTile::Start() {
    _manager = MemoryManager::Instance();
}

// The direction is normalized after the tilt is added, so the start lies exactly `dist` away. For
// plano (1, 0) and dist 12 the offset is about (11.5, 0, -3.4).
void MemoryTile::PrepararVuelo(rt::Vec3 pos, float dist) {
    rt::Random& azar = random();
    rt::Vec2 plano = azar.insideUnitCircle();
    // The very centre of the circle has no direction: any will do.
    plano = plano.Length() > 1e-4f ? plano.Normalized() : rt::Vec2{1, 0};
    const rt::Vec3 direccion = rt::Vec3{plano.x, plano.y, kInclinacionCamara}.Normalized();
    _posInicial = pos + direccion * dist;
    transform().SetLocalPosition(_posInicial);
}

void MemoryTile::Programar() {
    _estado = EstadoTile::Inicial;
    _progresoEfecto = 0;
    _angulo = {};
    transform().SetLocalEulerAngles(_angulo);
    Invoke("ComienzaColocacion", random().value(), [this] { ComienzaColocacion(); });
}

void MemoryTile::PonerContenido(const VarianteSO& cara, const rt::SpriteRef& dorso) {
    _esTexto = false;
    // An empty back leaves the one already on the card, whereas an empty face picture below does
    // replace the old one.
    if (_dorso && dorso) Ajustar(*_dorso, dorso, kTamanoDorso);
    _nombre = cara.Nombre;
    if (_cara) Ajustar(*_cara, cara.Imagen, kTamanoCara);
    if (_tickVerde) _tickVerde->Play("Oculto");
}

void MemoryTile::PonerContenido(const std::string& cara, const std::string& dorso, const std::string& resultado) {
    _esTexto = true;
    Mostrar(_textoDorso, dorso);
    // Both cards of a pair get the same key although their faces differ: the sum 3 + 4 and the
    // answer 7 are both keyed by the 7.
    _nombre = resultado;
    Mostrar(_textoCara, cara);
    if (_tickVerde) _tickVerde->Play("Oculto");
}

// `pos` is relative to the card's parent, because both ends of the flight are applied as local
// positions.
void MemoryTile::ColocacionInicial(rt::Vec3 pos, float dist, const VarianteSO& cara, const rt::SpriteRef& dorso) {
    PrepararVuelo(pos, dist);
    PonerContenido(cara, dorso);
    _posEstatica = pos;
    Programar();
}

void MemoryTile::ColocacionInicial(rt::Vec3 pos, float dist, const std::string& cara, const std::string& dorso,
                                   const std::string& resultado) {
    PrepararVuelo(pos, dist);
    PonerContenido(cara, dorso, resultado);
    _posEstatica = pos;
    Programar();
}

void MemoryTile::ComienzaColocacion() {
    // The call arrives after a delay; a card that has already left Inicial is not sent flying
    // again.
    if (_estado == EstadoTile::Inicial) _estado = EstadoTile::Colocando;
}

bool MemoryTile::Destapar() {
    if (_estado != EstadoTile::Tapado) return false;
    _angulo = {0, 0, 0};
    _estado = EstadoTile::Destapando;
    _progresoEfecto = 0;
    return true;
}

bool MemoryTile::Tapar() {
    if (_estado != EstadoTile::Destapado) return false;
    _angulo = {0, 180, 0};
    _estado = EstadoTile::Tapando;
    _progresoEfecto = 0;
    return true;
}

// Takes effect from any state and stops Update from moving the card, so call it once the face-up
// turn is over; midway the card would stay at a slant.
void MemoryTile::Resuselto() {
    _estado = EstadoTile::Resuelto;
    if (_tickVerde) _tickVerde->SetTrigger("Pop");
}

void MemoryTile::Update() {
    const float dt = time().deltaTime();
    switch (_estado) {
        case EstadoTile::Colocando: {
            _progresoEfecto += _velocidadColocacion * dt;
            const bool llegado = _progresoEfecto > kFinEfecto;
            if (llegado) {
                _estado = EstadoTile::Tapado;
                _progresoEfecto = 1;
            }
            // It slows down as it comes to its place instead of stopping dead.
            const float resto = 1.f - std::clamp(_progresoEfecto, 0.f, 1.f);
            // The cubed remainder makes the card fast at first: at half progress 0.5 cubed is
            // 0.125, so 87.5% of the way is done. On arrival the exact place is used.
            transform().SetLocalPosition(
                llegado ? _posEstatica : rt::Vec3::Lerp(_posInicial, _posEstatica, 1.f - resto * resto * resto));
            if (llegado)
                if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("CartaPosada", kVolumenAterrizaje);
            break;
        }
        case EstadoTile::Destapando: {
            _progresoEfecto += _velocidadDestapar * dt;
            const bool vuelta = _progresoEfecto > kFinEfecto;
            // Progress is pinned to 1 before the angle is computed, so a long frame cannot turn
            // the card beyond 180 degrees.
            if (vuelta) {
                _estado = EstadoTile::Destapado;
                _progresoEfecto = 1;
            }
            _angulo.y = 180.f * _progresoEfecto;
            transform().SetLocalEulerAngles(_angulo);
            // Told last, with the state already Destapado and the final angle applied: Tapar
            // refuses a card in any other state, so it would work even from within this call.
            if (vuelta && _manager) _manager->IndicarDestape(this);
            break;
        }
        case EstadoTile::Tapando:
            _progresoEfecto += _velocidadTapar * dt;
            // Ends at 360 degrees, which looks the same as the 0 from which Destapar starts again.
            // The manager is not told about this turn.
            if (_progresoEfecto > kFinEfecto) {
                _estado = EstadoTile::Tapado;
                _progresoEfecto = 1;
            }
            // On round the same way, from 180 to 360 degrees, rather than back.
            _angulo.y = 180.f * (_progresoEfecto + 1.f);
            transform().SetLocalEulerAngles(_angulo);
            break;
        // Nothing moves in these states; a card leaves them only through a call from outside
        // Update, such as the delayed one that ends Inicial.
        case EstadoTile::Inicial:
        case EstadoTile::Destapado:
        case EstadoTile::Tapado:
        case EstadoTile::Resuelto:
            break;
    }
}

}  // namespace tiko
