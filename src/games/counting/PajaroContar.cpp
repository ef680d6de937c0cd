#include "games/counting/PajaroContar.h"

#include <algorithm>
#include <cmath>

#include "games/counting/ContarManager.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tiko {

using rt::Vec3;

void PajaroContar::Awake() {
    _anim = gameObject().GetComponentInChildren<rt::Animator>(true);
    _sr = gameObject().GetComponentInChildren<rt::SpriteRenderer>(true);
    _collider = gameObject().GetComponentInChildren<rt::Collider2D>(true);
    _pos = transform().localPosition();
}

void PajaroContar::Start() {
    _manager = ContarManager::Instance();
}

void PajaroContar::Girar(float direccion) {
    Vec3 s = transform().localScale();
    s.x = std::fabs(s.x) * direccion;
    transform().SetLocalScale(s);
}

void PajaroContar::ColocacionInicial(int escenario) {
    rt::Random& azar = random();
    _carril = 0;
    _alturaInicial = 3.5f + azar.Range(-0.5f, 0.5f);
    _pos = {kXInicio, _alturaInicial, 0};
    _rot = {};
    AplicarPosicion();
    if (escenario >= 0) {
        _escenario = escenario;
        if (_anim) _anim->SetInteger("escenario", escenario);
        _escalaVuelo = std::fabs(transform().localScale().x);  // theme 0 keeps the template's size
        if (escenario == 1) {
            _cabeceoMin = 2.f;
            _cabeceoMax = 3.f;
            _escalaVuelo = 0.23f;
        } else if (escenario == 2) {
            _cabeceoMin = 2.f;
            _cabeceoMax = 5.f;
            _escalaVuelo = 0.35f;
        }
    }
    // A bird that sat in the nest (drawn smaller there) flies at its own size again.
    transform().SetLocalScale({_escalaVuelo, _escalaVuelo, _escalaVuelo});
    _anidando = false;
    _estado = EstadoPajaro::inactivo;
    // Nothing can reach a bird waiting off screen; the whole idle pool overlapping there would only
    // cost contact tests.
    if (_collider) _collider->SetEnabled(false);
}

bool PajaroContar::Arrancar(float velocidad, int indiceColor) {
    if (_estado != EstadoPajaro::inactivo) return false;
    rt::Random& azar = random();
    _indexColor = std::min(indiceColor, static_cast<int>(_coloresPajaro.size()) - 1);
    if (_anim) _anim->SetInteger("indiceColor", _indexColor);
    _multiplicadorVelocidadEntrada = 2.f;
    _velocidad = velocidad;
    _amplitud = azar.Range(0.3f, 0.6f);
    if (azar.value() <= 0.5f) _amplitud = -_amplitud;
    _frecuencia = azar.Range(0.2f, 1.f);
    _offset = azar.Range(0.f, 2.f * rt::kPi);
    _amplitudA = azar.Range(_cabeceoMin, _cabeceoMax);
    _frecuenciaA = azar.Range(2.f, 4.f);
    _offsetA = azar.Range(0.f, 2.f * rt::kPi);
    if (_collider) _collider->SetEnabled(true);
    _estado = EstadoPajaro::volando;
    return true;
}

bool PajaroContar::Agarrar(Vec3 puntoArrastre) {
    if (_estado != EstadoPajaro::volando) return false;
    const Vec3 punto = puntoArrastre - PosicionPadre();
    _tiempoInicioArrastre = time().time();
    _alturaInicioArrastre = _pos.y;
    AplicarOrden(kOrdenAgarrado);
    _offsetArrastre = punto - _pos;
    _estado = EstadoPajaro::agarrado;
    return true;
}

void PajaroContar::Arrastrar(Vec3 posArrastre) {
    if (_estado != EstadoPajaro::agarrado) return;
    _pos = (posArrastre - PosicionPadre()) - _offsetArrastre;
}

void PajaroContar::Soltar() {
    // Only a held bird can be let go: anything else is in the nest or on its way out already.
    if (_estado != EstadoPajaro::agarrado) return;
    AplicarOrden(kOrdenVuelo);
    _estado = EstadoPajaro::volando;
    rt::Collider2D* nido = _manager ? _manager->GetColliderNido() : nullptr;
    if (nido && _collider && physics2D().IsTouching(*_collider, *nido)) {
        if (ComprobarColision(*nido)) return;
        // A full nest sent it away: the flick rules must not act on a bird that has left.
        if (_estado != EstadoPajaro::volando) return;
    }
    if (time().time() - _tiempoInicioArrastre < kLimiteToqueCorto) {
        const float cambio = _pos.y - _alturaInicioArrastre;
        if (cambio > 0.1f)
            Escapar();
        else if (cambio < -0.1f)
            _carril = kCarrilNido;
    } else {
        _carril = 0;
        Girar(1.f);
    }
}

void PajaroContar::Escapar(bool /*desdeNido*/) {
    const bool enVuelo = _estado == EstadoPajaro::volando || _estado == EstadoPajaro::agarrado;
    if (enVuelo && _manager) _manager->PajaroEscapa(_indexColor);
    Girar(1.f);
    _estado = EstadoPajaro::escapando;
}

namespace {

// The nest's places by theme: two rows of six, from the nest's area. The first row sits in front, low in
// the nest; the second sits behind it, raised and half a place aside, so every bird shows its head
// and a child can count them one by one.
struct FilasNido {
    float yDelante, yDetras;  // row heights from the nest's area
    float pico[2];            // the hop's peak from the nest's area (x, y)
    float giro;               // the end tilt is drawn within plus or minus this
};
constexpr FilasNido kFilasNido[3] = {
    {-1.15f, -0.65f, {0, 2}, 8.f},   // the twig nest
    {-1.15f, -0.65f, {4, 1}, 0.f},   // the wagon
    {-1.15f, -0.65f, {2, 2}, 10.f},  // the basket (and any other theme)
};
// Places a bird's width apart; the rows lie a little right of the nest's middle, clear of the mother,
// who comes in over the nest's left end on narrow screens.
constexpr float kPasoNido = 0.84f;
constexpr float kCentroFilas = 0.35f;

const FilasNido& Filas(int escenario) {
    return kFilasNido[static_cast<size_t>(std::clamp(escenario, 0, 2))];
}

}  // namespace

Vec3 PajaroContar::LugarEnNido(int escenario, int orden) {
    const int fila = (orden - 1) / kPorFila, columna = (orden - 1) % kPorFila;
    const FilasNido& f = Filas(escenario);
    const float medio = 0.5f * static_cast<float>(kPorFila - 1);
    const float x =
        kCentroFilas + (static_cast<float>(columna) - medio) * kPasoNido + (fila == 0 ? -0.25f : 0.25f) * kPasoNido;
    return {x, fila == 0 ? f.yDelante : f.yDetras, 0};
}

int PajaroContar::OrdenEnNido(int orden) {
    // The row behind is drawn behind the row in front; within a row, left to right.
    const int fila = (orden - 1) / kPorFila, columna = (orden - 1) % kPorFila;
    return (fila == 0 ? -60 : -80) + columna;
}

void PajaroContar::Anidar(int orden, Vec3 posNido) {
    _estado = EstadoPajaro::anidado;
    _progresoEfecto = 0;
    _anidando = true;
    _origenAnidado = transform().position();
    _ordenAnidado = OrdenEnNido(orden);
    _anguloInicialAnidado = _rot.z;
    const FilasNido& f = Filas(_escenario);
    const float giro = random().Range(-f.giro, f.giro);
    _anguloFinalAnidado = _escenario == 0 || _escenario == 1 ? giro : 360.f + giro;
    _picoAnidado = posNido + Vec3{f.pico[0], f.pico[1], 0};
    _destinoAnidado = posNido + LugarEnNido(_escenario, orden);
    if ((_escenario == 0 || _escenario == 1) && transform().position().x < _picoAnidado.x) Girar(-1.f);
}

bool PajaroContar::ComprobarColision(rt::Collider2D& other) {
    if (!other.gameObject().CompareTag("Nido1") || !_manager) return false;
    const int lugar = _manager->LlegadaPajaro(_indexColor, this);
    if (lugar <= 0) {
        Escapar();
        return lugar == -1;
    }
    Anidar(lugar, other.transform().position());
    return true;
}

void PajaroContar::OnTriggerEnter2D(rt::Collider2D& other) {
    if (_estado == EstadoPajaro::volando && _manager) ComprobarColision(other);
}

void PajaroContar::Update() {
    const float dt = time().deltaTime();
    switch (_estado) {
        case EstadoPajaro::volando:
            Volar(dt);
            break;
        case EstadoPajaro::agarrado:
            AplicarPosicion();
            break;
        case EstadoPajaro::anidado:
            if (_anidando) Saltar(dt);
            break;
        case EstadoPajaro::escapando:
            Alejarse(dt);
            break;
        case EstadoPajaro::inactivo:
            break;
    }
}

void PajaroContar::Volar(float dt) {
    float destinoX = 0;
    if (_carril == 0)
        destinoX = -kXCarril;
    else if (_carril == 1)
        destinoX = kXCarril;
    else
        Girar(rt::Sign(_pos.x));
    const float onda = _amplitud * std::sin(_pos.x * _frecuencia + _offset);
    _pos.x = rt::MoveTowards(_pos.x, destinoX, _multiplicadorVelocidadEntrada * _velocidad * dt);
    const float destinoY = _alturaInicial - _anchuraCarril * static_cast<float>(_carril) + onda;
    _pos.y = rt::MoveTowards(_pos.y, destinoY, _velocidadCambioCarril * dt);
    AplicarPosicion();
    _rot.z = _amplitudA * std::sin(_pos.x * _frecuenciaA + _offsetA);
    AplicarRotacion();
    if (_pos.x < 0) _multiplicadorVelocidadEntrada = 1.f;
    if ((_carril == 0 || _carril == 1) && std::fabs(_pos.x - destinoX) < 0.01f) {
        _carril = (_carril + 1) % 2;
        Girar(_carril == 1 ? -1.f : 1.f);
    }
}

void PajaroContar::Saltar(float dt) {
    _progresoEfecto += kVelocidadAnidacion * dt;
    _rot.z = rt::Lerp(_anguloInicialAnidado, _anguloFinalAnidado, _progresoEfecto);
    AplicarRotacion();
    Escalar(_escalaVuelo * rt::Lerp(1.f, kEscalaAnidado, std::min(_progresoEfecto, 1.f)));
    if (_progresoEfecto > 0.99f) {
        Girar(_escenario == 0 ? -1.f : 1.f);
        _anidando = false;
        _progresoEfecto = 1.f;
        AplicarOrden(_ordenAnidado);
        transform().SetPosition(_destinoAnidado);
    } else if (_progresoEfecto < 0.5f) {
        transform().SetPosition(Vec3::Lerp(_origenAnidado, _picoAnidado, 2.f * _progresoEfecto));
    } else {
        Girar(1.f);
        AplicarOrden(_ordenAnidado);
        transform().SetPosition(Vec3::Lerp(_picoAnidado, _destinoAnidado, 2.f * (_progresoEfecto - 0.5f)));
    }
    _pos = transform().localPosition();
}

void PajaroContar::Alejarse(float dt) {
    _pos = transform().localPosition() + Vec3{-7.f, 7.f, 0} * dt;
    AplicarPosicion();
    // A bird leaving the nest grows back to its flying size within a third of a second.
    Escalar(rt::MoveTowards(std::fabs(transform().localScale().x), _escalaVuelo, 3.f * _escalaVuelo * dt));
    if (_escenario == 2)
        _rot.z += 400.f * dt;
    else
        _rot.z = rt::MoveTowardsAngle(_rot.z, -30.f, 180.f * dt);
    AplicarRotacion();
    if (_pos.x < kXSalida) ColocacionInicial(-1);
}

void PajaroContar::AplicarPosicion() {
    transform().SetLocalPosition(_pos);
}

void PajaroContar::AplicarRotacion() {
    transform().SetLocalEulerAngles(_rot);
}

void PajaroContar::Escalar(float escala) {
    const Vec3 s = transform().localScale();
    transform().SetLocalScale({s.x < 0 ? -escala : escala, escala, escala});
}

void PajaroContar::AplicarOrden(int orden) {
    if (_sr) _sr->sortingOrder = orden;
}

Vec3 PajaroContar::PosicionPadre() const {
    const rt::Transform* padre = transform().parent();
    return padre ? padre->position() : Vec3{};
}

}  // namespace tiko
