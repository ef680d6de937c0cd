#include "menu/TecladoEdad.h"

#include <cctype>

#include "core/TextosJuego.h"

namespace tiko {

namespace {

// The age the display shows, or none when it is not a number.
bool LeerEdad(const std::string& texto, int& edad) {
    if (texto.empty()) return false;
    int valor = 0;
    for (char c : texto) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        valor = valor * 10 + (c - '0');
    }
    edad = valor;
    return true;
}

}  // namespace

TecladoEdad::Tecla TecladoEdad::Pulsar(std::string_view entrada, const std::string& texto, Vista& vista) {
    if (entrada == "EdadBorrar") {
        vista = Vista{};
        return Tecla::Cambia;
    }
    if (entrada == "PlayEdad" || entrada == "AtrasEdad") return Tecla::Cerrar;
    // A digit key: "Edad" and one digit. At most two digits are typed.
    if (entrada.size() != 5 || entrada.substr(0, 4) != "Edad") return Tecla::Rechazada;
    if (!std::isdigit(static_cast<unsigned char>(entrada[4]))) return Tecla::Rechazada;
    if (texto.size() > 1) return Tecla::Rechazada;
    const std::string nuevo = texto + entrada[4];
    int edad = 0;
    if (LeerEdad(nuevo, edad) && edad > 0) {
        vista = {.texto = nuevo, .teclaPlay = true, .cursor = false, .digitos = true};
    } else {
        vista = Vista{};  // a 0 typed first is not an age
    }
    return Tecla::Cambia;
}

TecladoEdad::Vista TecladoEdad::Guardada(int edad) {
    // The stored age shows as digits, never hidden behind the cursor; the play key waits for a typed
    // digit (the back key leaves the age as it is).
    const bool hayEdad = edad > 0;
    return {.texto = std::to_string(edad), .teclaPlay = false, .cursor = !hayEdad, .digitos = hayEdad};
}

int TecladoEdad::EdadTecleada(const std::string& texto) {
    int edad = 1;
    return LeerEdad(texto, edad) ? edad : 1;
}

const char* TecladoEdad::ClaveNivel(int nivel) {
    switch (nivel) {
        case 0:
            return TextosJuego::Basico;
        case 1:
            return TextosJuego::Intermedio;
        case 2:
            return TextosJuego::Dificil;
        default:
            return nullptr;
    }
}

}  // namespace tiko
