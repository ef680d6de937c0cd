#include "core/SelectorPiezas.h"

#include <algorithm>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/ReceptorSeleccionPiezas.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics3D.h"
#include "platform/TextMesh.h"

namespace tiko {

const std::vector<int>& SelectorPiezas::OpcionesMosaico() {
    static const std::vector<int> opciones{4, 9, 16, 25, 36, 49};
    return opciones;
}

const std::vector<int>& SelectorPiezas::OpcionesMemory() {
    static const std::vector<int> opciones{6, 8, 12, 16, 20, 24};
    return opciones;
}

const std::vector<int>& SelectorPiezas::OpcionesRompecabezas() {
    static const std::vector<int> opciones{2, 4, 6, 9};
    return opciones;
}

int SelectorPiezas::IndiceInicial(int dificultadGuardada, int nivel, bool rompecabezas, int numeroOpciones) {
    int indice = dificultadGuardada + 2 * std::max(nivel, 0);
    if (rompecabezas) indice = std::min(indice, kMaximoIndiceRompecabezas);
    return std::clamp(indice, 0, std::max(numeroOpciones - 1, 0));
}

void SelectorPiezas::SetNumeroPiezas(int valor) {
    _numeroPiezas = valor;
    if (_textoNumeroPiezas) _textoNumeroPiezas->SetText(std::to_string(valor));
}

void SelectorPiezas::CambiarPiezas(int direccion) {
    if (_opciones.empty()) return;
    const int anterior = _indice;
    _indice = std::clamp(_indice + direccion, 0, static_cast<int>(_opciones.size()) - 1);
    SetNumeroPiezas(_opciones[static_cast<size_t>(_indice)]);
    // The number answers every tap: it pops when it changes, a soft tick says it cannot go further.
    MusicManager* musica = MusicManager::Instance();
    if (_indice != anterior) {
        if (musica) musica->PlayEfecto("Tap");
        if (_textoNumeroPiezas)
            if (auto* anim = _textoNumeroPiezas->gameObject().GetComponent<rt::Animator>()) anim->SetTrigger("Pop");
    } else if (musica) {
        musica->PlayEfecto("Tic");
    }
}

void SelectorPiezas::ProcesarPulsacion(const std::string& nombreBoton) {
    if (_elegido) return;
    if (nombreBoton == kBotonBajar) {
        CambiarPiezas(-1);
    } else if (nombreBoton == kBotonSubir) {
        CambiarPiezas(+1);
    } else if (nombreBoton == kBotonPlay) {
        const auto receptores = engine().FindObjectsOfType<ReceptorSeleccionPiezas>();
        if (receptores.empty()) return;
        _elegido = true;
        for (ReceptorSeleccionPiezas* r : receptores) r->FinSeleccionPiezas(_indice);
    }
}

void SelectorPiezas::Start() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || _opciones.empty()) return;
    // Before an age is known the games play as the youngest.
    const int nivel = std::clamp(gm->Nivel(), 0, 2);
    const int guardado = DatosJuego::GetDificultad("rompecabezas", 0, nivel, 0);
    const bool rompecabezas = engine().Find("DidacticoManager") != nullptr;
    _indice = IndiceInicial(guardado, nivel, rompecabezas, static_cast<int>(_opciones.size()));
    SetNumeroPiezas(_opciones[static_cast<size_t>(_indice)]);
}

void SelectorPiezas::Update() {
    const rt::Input& input = this->input();
    if (input.GetMouseButtonDown()) Probar(input.mousePosition().x, input.mousePosition().y);
    for (const rt::Touch& t : input.touches())
        if (t.phase == rt::TouchPhase::Ended) Probar(t.position.x, t.position.y);
}

void SelectorPiezas::Probar(float x, float y) {
    rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    const rt::Ray rayo = camara->ScreenPointToRay({x, y});
    if (rt::RaycastHit golpe = engine().physics3D().Raycast(rayo, kLargoRayo, _mascaraBotones))
        ProcesarPulsacion(golpe.collider->gameObject().name());
}

}  // namespace tiko
