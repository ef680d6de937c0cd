#pragma once
// Every text the code puts on screen at run time (rather than one written on a scene's label), as a
// key of the string table (its Spanish text). Declare a new one here, once, and add its entry to
// resources/XML/cadenas.xml: the translations test reads every text of this file and fails when one
// has no entry or lacks a language. Colour and picture names live in GameManager's tables and are
// checked there.

namespace tiko {

struct TextosJuego {
    // The level button of the menu.
    static constexpr const char* Basico = "Básico";
    static constexpr const char* Intermedio = "Intermedio";
    static constexpr const char* Dificil = "Difícil";
    // GameManager::nombresNivel.
    static constexpr const char* NivelFacil = "fácil";
    static constexpr const char* NivelMedio = "medio";
    static constexpr const char* NivelDificil = "difícil";
    // The sound switch.
    static constexpr const char* AudioActivado = "Audio\nactivado";
    static constexpr const char* AudioDesactivado = "Audio\ndesactivado";
    // Words every game may show.
    static constexpr const char* MuyBien = "¡Muy bien!";
    static constexpr const char* Casi = "¡Casi!";
    static constexpr const char* Tiempo = "Tiempo";
    static constexpr const char* Estrellas = "Estrellas";
    static constexpr const char* Pausa = "Pausa";
    static constexpr const char* Continuar = "Continuar";
    static constexpr const char* Salir = "Salir";
    static constexpr const char* Jugar = "Jugar";
    static constexpr const char* Saltar = "Saltar";
    static constexpr const char* CuantosAnos = "¿Cuántos años tienes?";
    static constexpr const char* Creditos = "Créditos";
    static constexpr const char* MasJuegos = "Más juegos";
    static constexpr const char* VerHistoria = "Ver la\nhistoria";
    static constexpr const char* Idioma = "Idioma";
};

}  // namespace tiko
