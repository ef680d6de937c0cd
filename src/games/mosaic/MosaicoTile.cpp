/*
 * Drives one mosaic piece as a state machine that Update steps once a frame. Public calls such as
 * Descolocar or Volar only record a start, a target and a state and reset the progress to 0; the
 * matching Paso method then moves the transform. Each automatic move ends by choosing
 * _proximoEstado and calling IniciarRebote, and PasoRebotando turns that choice into the resting
 * state. ColocacionInicial has to come first, because every later test for home reads the cell
 * centre and half sizes it stores. Descolocar and Volar also tell the manager which cell the piece
 * now holds.
 */
#include "games/mosaic/MosaicoTile.h"

#include <algorithm>
#include <cmath>

#include "core/MusicManager.h"
#include "games/mosaic/MosaicoManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

using rt::Color;
using rt::Vec3;

namespace {

// Two points taken as vectors from the board's centre: the direction turns from the first towards the
// second by the fraction of the angle between them, and the length goes linearly. Where no turn is
// defined (a point at the centre, or the two pointing opposite ways, as for the middle column of an
// odd grid rising to its cell) the piece goes straight.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    // For example, from (2,0,0) to (0,4,0) at t = 0.5 the angle is 90 degrees, so the result
    // points at 45 degrees with length 3: about (2.12, 2.12, 0).
    t = rt::Clamp01(t);
    const float la = a.Length(), lb = b.Length();
    if (la < 1e-5f || lb < 1e-5f) return Vec3::Lerp(a, b, t);
    const Vec3 ua = a / la, ub = b / lb;
    if (Vec3::Cross(ua, ub).Length() < 1e-5f) return Vec3::Lerp(a, b, t);
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float cosAngulo = std::clamp(Vec3::Dot(ua, ub), -1.f, 1.f);
    const float angulo = std::acos(cosAngulo);
    // Taking from ub its part along ua leaves the direction at right angles to ua in the plane of
    // the turn. The parallel case has already returned, so there is a length to normalize.
    const Vec3 perpendicular = (ub - ua * cosAngulo).Normalized();
    const Vec3 direccion = ua * std::cos(angulo * t) + perpendicular * std::sin(angulo * t);
    return direccion * (la + (lb - la) * t);
}

}  // namespace

void MosaicoTile::Start() {
    _mm = MusicManager::Instance();
    // Arrastrar subtracts this to turn world points into board ones. Only the parent's position is
    // undone, so the sum relies on a board without turn or scale that stays where it was at Start.
    if (rt::Transform* padre = transform().parent()) _posPadre = padre->position();
}

rt::SpriteRef MosaicoTile::Imagen() const {
    return _cara ? _cara->sprite : nullptr;
}

// A bounce is judged by the state it leads to, so the piece counts as home from the moment it
// lands.
bool MosaicoTile::EnCasa() const {
    return _estado == EstadoTile::Colocado ||
           (_estado == EstadoTile::Rebotando && _proximoEstado == EstadoTile::Colocado);
}

bool MosaicoTile::Quieto() const {
    return _estado == EstadoTile::Posado || (_estado == EstadoTile::Rebotando && _proximoEstado == EstadoTile::Posado);
}

Color MosaicoTile::ColorCara() const {
    return _cara ? _cara->color : Color::White();
}

void MosaicoTile::PintarCara(Color c) {
    if (_cara) _cara->color = c;
    if (_carton) _carton->color = c;
}

void MosaicoTile::EscalaCara(float factor) {
    if (_cara) _cara->transform().SetLocalScale({_escalaNormal.x * factor, _escalaNormal.y * factor, 1});
}

// The parts' own orders are stored on the first call and each later order is worked out from them,
// so repeated calls don't add up. A part of order 2 gets 12 at rest, 22 in flight and 32 in front.
// Own orders from 0 to 9 keep the steps from overlapping.
void MosaicoTile::CambiarSorting(int sortingOrder) {
    // Parts of one tilted piece are told apart by order, not by depth: their centres' depths can cross.
    if (_ordenPartes.empty())
        for (rt::SpriteRenderer* sr : gameObject().GetComponentsInChildren<rt::SpriteRenderer>(true))
            _ordenPartes.push_back({sr, sr->sortingOrder});
    for (auto& [sr, propio] : _ordenPartes) sr->sortingOrder = sortingOrder * kPasoOrden + propio;
}

// ---------------------------------------------------------------- what the manager and the finger ask

void MosaicoTile::ColocacionInicial(Vec3 pos, float dist, rt::SpriteRef imagen, float ancho, float alto) {
    _posCorrecta = pos;
    // Half the cell each way, the limit ComprobarPosicion compares against.
    _margenCelda = {ancho / 2, alto / 2};
    _posInicial = pos + Vec3{0, -dist, 0};
    transform().SetLocalPosition(_posInicial);
    if (_cara) {
        _cara->sprite = std::move(imagen);
        // The piece itself is scaled to the cell, so the face only undoes its picture's own size.
        const rt::Vec2 tam = _cara->sprite ? _cara->sprite->worldSize() : rt::Vec2{1, 1};
        // A picture 2 by 4 units gets the scale 0.5 by 0.25, which makes the face 1 by 1 before
        // the piece's own scale. A size of zero falls back to 1 instead of dividing by it.
        _escalaNormal = {tam.x > 0 ? 1.f / tam.x : 1.f, tam.y > 0 ? 1.f / tam.y : 1.f};
        EscalaCara(1);
        // The card and the back are unit squares below the face: the size of its picture.
        for (rt::SpriteRenderer* lado : {_carton, _dorso})
            if (lado) lado->transform().SetLocalScale({tam.x, tam.y, 1});
    }
    CambiarSorting(kOrdenPosado);
    _estado = EstadoTile::Colocando;
    _progresoEfecto = 0;
    // PasoRebotando bounces around _posFinal, while _posEstatica is the place a failed drop
    // returns to; at first both are the home cell.
    _posFinal = _posCorrecta;
    _posEstatica = _posCorrecta;
}

void MosaicoTile::Descolocar(Vec3 pos) {
    rt::Random& azar = engine().random();
    _progresoEfecto = 0;
    _posInicial = transform().localPosition();
    // The peak lies straight above the start, 2 to 5 units towards the camera, so the piece leaves
    // the board before it travels sideways.
    _picoDescoloque = _posInicial + Vec3{0, 0, -azar.Range(2.f, 5.f)};
    _anguloPicoDescoloque = {azar.Range(-15.f, 15.f), azar.Range(-15.f, 15.f), azar.Range(-15.f, 15.f)};
    // A piece may turn a whole turn about any axis on its way.
    _anguloFinalDescoloque = {static_cast<float>(azar.Range(-1, 2) * 360), static_cast<float>(azar.Range(-1, 2) * 360),
                              static_cast<float>(azar.Range(-1, 2) * 360)};
    _estado = EstadoTile::Descolocando;
    _rotation = transform().localEulerAngles();
    _posFinal = _posEstatica = pos;
    // The cell is claimed when the flight starts, not when it lands, so the board's record already
    // holds while pieces are in the air.
    if (MosaicoManager* m = MosaicoManager::Instance()) m->Ocupar(pos, this);
}

bool MosaicoTile::Agarrar(Vec3 pos) {
    const bool libre = _estado == EstadoTile::Posado || _estado == EstadoTile::Volando ||
                       (_estado == EstadoTile::Rebotando && _proximoEstado == EstadoTile::Posado);
    if (!libre) return false;
    if (_mm) _mm->PlayWhose();
    // PasoArrastrando mixes its colour from this progress, so a value left over from an
    // interrupted flight would tint the dragged piece.
    _progresoEfecto = 0;
    CambiarSorting(kOrdenDelante);
    // Keeps the gap between finger and centre, so the piece doesn't jump to the finger. Its z is
    // dropped because the depth of a drag belongs to PasoArrastrando.
    _offsetArrastre = pos - transform().position();
    _offsetArrastre.z = 0;
    // Starting from the present place keeps the piece still until the first Arrastrar.
    // _posEstatica is left as it was, so Soltar still knows where to send it back.
    _posicionArrastre = transform().localPosition();
    _estado = EstadoTile::Arrastrando;
    return true;
}

// Only stores the target; PasoArrastrando applies it on the next Update.
void MosaicoTile::Arrastrar(Vec3 pos) {
    if (_estado != EstadoTile::Arrastrando) return;
    const Vec3 p = pos - _posPadre - _offsetArrastre;
    _posicionArrastre.x = p.x;
    _posicionArrastre.y = p.y;
}

void MosaicoTile::Soltar() {
    if (_estado != EstadoTile::Arrastrando) return;
    MosaicoManager* m = MosaicoManager::Instance();
    if (!ComprobarPosicion(transform().localPosition())) {
        Volar(_posEstatica);
        if (m) m->PlayError();
        return;
    }
    // Home: whoever holds this cell goes to the place this piece leaves.
    if (m)
        if (MosaicoTile* ocupante = m->Ocupante(_posCorrecta); ocupante && ocupante != this)
            ocupante->Volar(_posEstatica);
    // This has to follow the occupant's flight: Volar overwrites _posEstatica with the home cell
    // and claims that cell, so the place being left and the former holder would both be lost.
    Volar(_posCorrecta);
}

// Can interrupt a flight, since it starts from the present position and face colour. Whether the
// target is home decides the drawing order, the final colour and the cruising height together.
void MosaicoTile::Volar(Vec3 nuevaPosicion) {
    const bool casa = ComprobarPosicion(nuevaPosicion);
    CambiarSorting(casa ? kOrdenDelante : kOrdenVuelo);
    _progresoEfecto = 0;
    _colorInicial = ColorCara();
    _colorFinal = casa ? Color::White() : _nuestroGris;
    _alturaVuelo = casa ? _alturaAterrizaje : _alturaRetorno;
    _posInicial = transform().localPosition();
    _posFinal = nuevaPosicion;
    _posEstatica = nuevaPosicion;
    _estado = EstadoTile::Volando;
    if (MosaicoManager* m = MosaicoManager::Instance()) m->Ocupar(nuevaPosicion, this);
}

// The comparison is strict: in a cell 2 wide an offset of 0.9 is inside and one of exactly 1 is
// not, so a point on the border between two cells belongs to neither.
bool MosaicoTile::ComprobarPosicion(Vec3 posActual) const {
    return std::fabs(posActual.x - _posCorrecta.x) < _margenCelda.x &&
           std::fabs(posActual.y - _posCorrecta.y) < _margenCelda.y;
}

// Callers set _proximoEstado and _posFinal beforehand, as the bounce ends in the one and moves
// around the other. The height, 0.3 to 1.1, and the tilt are drawn anew each time.
void MosaicoTile::IniciarRebote() {
    if (_mm) _mm->PlayCoco();
    rt::Random& azar = engine().random();
    _progresoRebote = 0;
    CambiarSorting(kOrdenPosado);
    _estado = EstadoTile::Rebotando;
    _amplitudRebote = 0.3f + 0.8f * azar.value();
    _anguloRebote = {15 * azar.value(), 15 * azar.value(), 10 * azar.value()};
}

// ---------------------------------------------------------------- each frame

void MosaicoTile::Update() {
    const float dt = engine().time().deltaTime();
    switch (_estado) {
        case EstadoTile::Inicial:
        case EstadoTile::Colocado:
        case EstadoTile::Posado:
            break;
        case EstadoTile::Colocando:
            PasoColocando(dt);
            break;
        case EstadoTile::Descolocando:
            PasoDescolocando(dt);
            break;
        case EstadoTile::Arrastrando:
            PasoArrastrando(dt);
            break;
        case EstadoTile::Volando:
            PasoVolando(dt);
            break;
        case EstadoTile::Rebotando:
            PasoRebotando(dt);
            break;
    }
}

void MosaicoTile::PasoColocando(float dt) {
    _progresoEfecto += _velocidadColocacion * dt;
    if (_progresoEfecto > 0.99f) {
        _proximoEstado = EstadoTile::Colocado;
        _progresoEfecto = 1;
        // The state changes here, but the rest of the step still runs with progress 1 and puts the
        // piece exactly on its cell with no tilt.
        IniciarRebote();
    }
    const float p = _progresoEfecto;
    const float a = (1 - p) * 30;
    _rotation.x = a;
    _rotation.z = a;
    transform().SetLocalEulerAngles(_rotation);
    transform().SetLocalPosition(Slerp(_posInicial, _posFinal, p));
}

void MosaicoTile::PasoDescolocando(float dt) {
    _progresoEfecto += _velocidadDescoloque * dt;
    float p = _progresoEfecto;
    if (p < _ascensoDescoloque) {
        // Each part of the scatter gets its own 0 to 1: at p = 0.1 the rise is at 0.1 / 0.25 =
        // 0.4, and at p = 0.625 the descent is at 0.375 / 0.75 = 0.5.
        const float s = p / _ascensoDescoloque;
        transform().SetLocalPosition(Vec3::Lerp(_posInicial, _picoDescoloque, s));
        _rotation = _anguloPicoDescoloque * rt::Clamp01(s);
    } else {
        if (p > 0.99f) {
            _proximoEstado = EstadoTile::Posado;
            _progresoEfecto = p = 1;
            EscalaCara(kEscalaFuera);
            IniciarRebote();
        }
        const float s = (p - _ascensoDescoloque) / (1 - _ascensoDescoloque);
        PintarCara(Color::Lerp(Color::White(), _nuestroGris, s));
        transform().SetLocalPosition(_picoDescoloque + (_posFinal - _picoDescoloque) * s);
        // The final angles are whole turns, so the piece lands looking untilted and the bounce can
        // start from angle 0 without a visible jump.
        _rotation = _anguloPicoDescoloque + (_anguloFinalDescoloque - _anguloPicoDescoloque) * s;
    }
    transform().SetLocalEulerAngles(_rotation);
}

void MosaicoTile::PasoArrastrando(float dt) {
    // The progress stays 0 while dragged: the face keeps its grey.
    PintarCara(Color::Lerp(_nuestroGris, Color::White(), _progresoEfecto));
    // At 3 units a second the lift from z = 0 to -0.25 takes a twelfth of a second; any tilt left
    // unwinds at 90 degrees a second.
    _posicionArrastre.z = rt::MoveTowards(_posicionArrastre.z, _alturaArrastre, 3 * dt);
    transform().SetLocalPosition(_posicionArrastre);
    transform().SetLocalEulerAngles(Vec3::MoveTowards(transform().localEulerAngles(), {}, 90 * dt));
}

void MosaicoTile::PasoVolando(float dt) {
    _progresoEfecto += _velocidadVuelo * dt;
    if (_progresoEfecto > 0.99f) {
        _progresoEfecto = 1;
        Aterrizar();
    }
    const float p = _progresoEfecto;
    Vec3 punto;
    // The first tenth only lifts, the next half only crosses at cruising height (p = 0.35 is
    // midway), and the last 0.4 comes down over the target.
    if (p < 0.1f) {
        punto = {_posInicial.x, _posInicial.y, rt::Lerp(_posInicial.z, _alturaVuelo, 10 * p)};
    } else if (p < 0.6f) {
        const Vec3 xy = Vec3::Lerp(_posInicial, _posFinal, 2 * (p - 0.1f));
        punto = {xy.x, xy.y, _alturaVuelo};
    } else {
        // At p = 0.8, r is 0.5 and z is at the landing peak of -1.5. A flight home already cruises
        // there and so hovers until then; a return climbs from -0.11 first. Both then drop to 0.
        const float r = (p - 0.6f) / 0.4f;
        const float z = r < 0.5f ? rt::Lerp(_alturaVuelo, _alturaAterrizaje, 2 * r)
                                 : rt::Lerp(_alturaAterrizaje, 0, 2 * (r - 0.5f));
        punto = {_posFinal.x, _posFinal.y, z};
        PintarCara(Color::Lerp(_colorInicial, _colorFinal, r));
    }
    transform().SetLocalPosition(punto);
}

void MosaicoTile::Aterrizar() {
    if (ComprobarPosicion(transform().localPosition())) {
        _proximoEstado = EstadoTile::Colocado;
        PintarCara(Color::White());
        if (_feedbackPositivo) _feedbackPositivo->SetTrigger("Pop");
        // This is the one place that reports a piece home. The first assembly ends in
        // PasoColocando instead, so it isn't reported.
        if (MosaicoManager* m = MosaicoManager::Instance()) m->TileColocado();
        EscalaCara(1);
    } else {
        _proximoEstado = EstadoTile::Posado;
        EscalaCara(kEscalaFuera);
    }
    IniciarRebote();
}

void MosaicoTile::PasoRebotando(float dt) {
    _progresoRebote += _velocidadRebote * dt;
    if (_progresoRebote > 0.99f) {
        _progresoRebote = 1;
        _estado = _proximoEstado;
    }
    const float p = _progresoRebote;
    // Two hops: the triangle wave peaks at p = 0.25 and 0.75 and touches 0 at 0.5, and the factor
    // 1 - p cuts the peaks to 0.75 and 0.25 of the amplitude. At p = 1 the height is 0, so the
    // piece rests exactly on _posFinal.
    const float altura = (0.25f - std::fabs(std::fabs(p - 0.5f) - 0.25f)) * 4 * _amplitudRebote * (1 - p);
    transform().SetLocalPosition(_posFinal + Vec3{0, 0, -1} * altura);
    // The tilt is full at p = 0.25 and back to 0 at 0.5; min holds it there, so the second hop is
    // flat.
    transform().SetLocalEulerAngles(_anguloRebote * (2 * (0.5f - std::fabs(std::min(1.f, 2 * p) - 0.5f))));
}

}  // namespace tiko
