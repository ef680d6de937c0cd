#include "menu/ComprobacionRegreso.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "platform/Log.h"

namespace tiko {

ComprobacionRegreso::Resultado ComprobacionRegreso::Comprobar(const GameManager& gm,
                                                              const std::vector<std::string>& cromos,
                                                              bool valorarPosible) {
    Resultado r;
    const int estrellas = gm.Estrellas();

    // The stage-change hint is due once the third game of stage 0 is won and the first of stage 1 is
    // not; a child already seen on a later stage needs none.
    if (!DatosJuego::SabeCambiarDeEscena()) {
        if (gm.Escenario() > 0) {
            DatosJuego::SetSabeCambiarDeEscena(true);
            DatosJuego::SetTutoCambiarDeEscenaPendiente(false);
        } else if (DatosJuego::GetJugado(2) && !DatosJuego::GetJugado(3)) {
            rt::Log("Tuto pendiente");
            DatosJuego::SetTutoCambiarDeEscenaPendiente(true);
        }
    }

    // Stickers, from the end of the list: every one newly reached is recorded, the latest is announced.
    for (int i = static_cast<int>(cromos.size()) - 1; i >= 0; --i) {
        const std::string& nombre = cromos[static_cast<size_t>(i)];
        int necesarias = 0, paginas = 0;
        bool regalo = false;
        gm.ObtenerCromo(nombre, necesarias, regalo, paginas);
        if (regalo || estrellas < necesarias || DatosJuego::GetCromo(nombre)) continue;
        DatosJuego::SetCromo(nombre, true);
        if (r.aviso == Aviso::Cromo) continue;
        r.aviso = Aviso::Cromo;
        r.cromo = i;
        r.paginas = paginas;
    }
    if (r.aviso == Aviso::Cromo) return r;

    if (DatosJuego::TutoCambiarDeEscenaPendiente()) {
        DatosJuego::SetTutoCambiarDeEscenaPendiente(false);
        DatosJuego::SetSabeCambiarDeEscena(true);
        r.aviso = Aviso::Tutorial;
        return r;
    }

    const int pendiente = DatosJuego::IndicarNuevoJuegoPendiente();
    if (pendiente <= 0) return r;
    // The offer stays pending with the new game: its pointer follows the answer.
    if (valorarPosible && DatosJuego::OfrecerValorar() && pendiente >= DatosJuego::MomentoDeOfrecerValorar()) {
        DatosJuego::SetMomentoDeOfrecerValorar(pendiente + 1);
        r.aviso = Aviso::Valorar;
        return r;
    }
    DatosJuego::SetIndicarNuevoJuegoPendiente(0);
    if (pendiente > kUltimoJuego) return r;
    r.aviso = Aviso::NuevoJuego;
    r.juego = pendiente;
    return r;
}

std::string ComprobacionRegreso::EventoValorar() {
    return "PantallaValorar" + std::to_string(DatosJuego::MomentoDeOfrecerValorar() - 1);
}

}  // namespace tiko
