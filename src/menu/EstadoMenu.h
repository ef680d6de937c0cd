#pragma once
// The menu's state: one value at a time, kept by MenuManager. Entries from the buttons mean different
// things (or nothing) depending on it.

namespace tiko {

enum class EstadoMenu {
    Principal,       // main screen shown, camera parked left of the stages, nothing open
    Escenarios,      // the stages are shown; the camera can be dragged; game buttons work
    Configuracion,   // the settings panel is open over the main screen
    Edad,            // the age keypad is open
    Saliendo,        // the exit animation runs and a scene load is pending: every entry is ignored
    MostrandoCromo,  // a newly unlocked sticker is shown over the stages
    Idiomas,         // the language panel is open over the main screen
    SaliendoEdad,    // the age keypad is closing; the stages open shortly
    Transicion,      // going from the stages back to the main screen: every entry is ignored
    Valorar,         // the rating offer is shown over the stages
};

}  // namespace tiko
