/*
 * Runs the album as a state machine: button words, the back key and the parental gate's callbacks
 * all end in MaquinaEstados, which acts according to estado. Page turns are handed to the album,
 * which answers through FinPasarPagina and so reopens the input. Each way out to another screen
 * goes through Salir, which locks the state, plays the exit animation and loads the scene after a
 * delay.
 */
#include "rewards/ColeccionablesManager.h"

#include "core/ControlParental.h"
#include "core/DatosJuego.h"
#include "core/Enlaces.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "rewards/Album.h"
#include "rewards/BotonFicha.h"
#include "rewards/ContadorEstrellas.h"

namespace tiko {

ColeccionablesManager::ColeccionablesManager() {
    // Timeline hook of the album's opening animation.
    Expose("EntregarEstrellas", [this] { EntregarEstrellas(); });
}

void ColeccionablesManager::Start() {
    _animator = gameObject().GetComponent<rt::Animator>();
    if (rt::GameObject* marco = engine().Find("MarcoEstrellas"))
        _contadorEstrellas = marco->GetComponent<ContadorEstrellas>();
    _gm = GameManager::Instance();
    // The members set below stay null on this path, which is why their users test them first.
    if (!_gm) {
        // Opened on its own: the start-up makes the game state first.
        scenes().LoadScene("company");
        return;
    }
    _mm = MusicManager::Instance();
    _gm->EnPantallaColeccion = true;
    // The grown-ups' corner leads to the store: without a store page, or without the gate, it is not there.
    if (_botonValorar && (!application().HasLink(Enlaces::PaginaJuego) || !ControlParental::Instance()))
        _botonValorar->gameObject().SetActive(false);
}

void ColeccionablesManager::Update() {
    if (!_saliendo && input().GetBackKeyDown()) MaquinaEstados("Atras");
}

bool ColeccionablesManager::MaquinaEstados(const std::string& entrada) {
    // Comes before all else, so that nothing, not even the back word, can disturb an exit under
    // way.
    if (estado == Estados::cargando) return false;
    // Handled ahead of the state checks, so the child can leave during the opening, a page turn or
    // the parental gate.
    if (entrada == "Atras") {
        if (_saliendo) return false;
        _saliendo = true;
        if (estado == Estados::valorando)
            if (ControlParental* control = ControlParental::Instance()) control->Cerrar();
        Sonar("Tap");
        Salir("Menu");
        return true;
    }
    if (estado == Estados::esperandoEntrada) {
        if (entrada == "FichaAtras" || entrada == "FichaAdelante") {
            // State and arrows are set before the album is called: at either end of the book
            // PasarPagina calls FinPasarPagina before it returns. Set afterwards, they would
            // overwrite that answer and leave the album waiting for a turn that is already over.
            estado = Estados::pasandoPagina;
            if (_botonAtras) _botonAtras->SetVisible(false);
            if (_botonAdelante) _botonAdelante->SetVisible(false);
            if (_album) _album->PasarPagina(entrada == "FichaAdelante" ? 1 : -1);
            return true;
        }
        if (entrada == "Puzzle" || entrada == "Memory") {
            Sonar("Tap");
            Salir(entrada == "Puzzle" ? "Mosaico" : "Memory");
            return true;
        }
        if (entrada == "Valorar") {
            ControlParental* control = ControlParental::Instance();
            if (!control) return false;
            Sonar("Tap");
            Disparar("Valorar");
            // Set before the gate opens, since both callbacks are accepted just in this state.
            estado = Estados::valorando;
            // Only a grown-up gets past the gate to the store page.
            control->Abrir([this] { MaquinaEstados("ConfirmarValoracion"); },
                           [this] { MaquinaEstados("AtrasValorar"); });
            return true;
        }
        return false;
    }
    if (estado == Estados::valorando) {
        if (entrada == "ConfirmarValoracion") {
            application().OpenLink(Enlaces::PaginaJuego);
            // Input is open again during the two seconds before the reload, so the child may turn
            // pages or leave meanwhile.
            estado = Estados::esperandoEntrada;
            Disparar("OcultarValorar");
            Invoke("Recargar", kRetrasoRecarga, [this] { scenes().LoadScene("Coleccion"); });
            return true;
        }
        if (entrada == "AtrasValorar") {
            Disparar("OcultarValorar");
            estado = Estados::esperandoEntrada;
            return true;
        }
    }
    return false;
}

void ColeccionablesManager::FinPasarPagina(bool primeraPagina, bool ultimaPagina) {
    // A leaf can finish turning during the exit animation; without this test the state would go
    // back to waiting and accept words again.
    if (estado == Estados::cargando) return;
    if (_botonAtras) _botonAtras->SetVisible(!primeraPagina);
    if (_botonAdelante) _botonAdelante->SetVisible(!ultimaPagina);
    estado = Estados::esperandoEntrada;
}

void ColeccionablesManager::EntregarEstrellas() {
    // A child who has been on a later stage has found the way between stages: no hint for it any more.
    if (_gm && !DatosJuego::SabeCambiarDeEscena() && _gm->Escenario() > 0) {
        DatosJuego::SetSabeCambiarDeEscena(true);
        DatosJuego::SetTutoCambiarDeEscenaPendiente(false);
    }
    if (_contadorEstrellas) _contadorEstrellas->Entregar({0, 0, 0});
}

void ColeccionablesManager::Salir(const std::string& escena) {
    estado = Estados::cargando;
    // Leaving 1.5 s after the store link opened would load the new scene at 2.5 s, but the pending
    // reload would bring the album back at 2 s.
    CancelInvoke("Recargar");
    Disparar("IrAEscena");
    // Kept in a member because the delayed call reads it after this method has returned.
    _escena = escena;
    Invoke("CargarEscena", kRetrasoSalida, [this] { scenes().LoadScene(_escena); });
}

void ColeccionablesManager::Disparar(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void ColeccionablesManager::Sonar(const char* efecto) {
    if (_mm) _mm->PlayEfecto(efecto);
}

}  // namespace tiko
