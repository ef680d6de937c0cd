#pragma once
// Everything the game keeps between runs, over the runtime's persistent store. Each value entry written
// here has a check entry (key + "CK"): a digest of the value, the installation's salt (entry "Juego"),
// the key and a fixed suffix. A value whose check does not match when read has been edited or damaged:
// it is silently put back to the caller's default, one key at a time. Nothing is kept in memory.
//
// Saved keys: "Juego" (salt), "Estrellas", "Cinematica", "Sonido", "ComprobarConteoExplicado",
// "SabeCambiarDeEscena", "TutoCambiarDeEscenaPendiente", "Nivel", "Edad", "Idioma",
// "IndicarNuevoJuegoPendiente", "OfrecerValorar", "MomentoDeOfrecerValorar", "Diff_" + game + stage +
// level, "Jugado_" + order, "Cromo_" + sticker; each but "Juego" with its check entry.

#include <string>
#include <string_view>
#include <vector>

namespace tiko {

class DatosJuego {
  public:
    static constexpr const char* kClaveSal = "Juego";
    static constexpr const char* kSufijoComprobacion = "CK";

    // The salt text, drawn and stored first when the installation has none.
    static std::string Inicializar();
    // The check text of a value (its decimal text for integers) under the current salt.
    static std::string Comprobacion(const std::string& nombrePP, const std::string& valorTexto);

    static void Guardar(const std::string& nombrePP, bool valor);
    static void Guardar(const std::string& nombrePP, int valor);
    static void Guardar(const std::string& nombrePP, const std::string& valor);
    static void Guardar(const std::string& nombrePP, const char* valor) { Guardar(nombrePP, std::string(valor)); }

    // The stored value when its check matches; otherwise the fallback, which is then stored.
    static int Leer(const std::string& nombrePP, int fallbackValue);
    static std::string Leer(const std::string& nombrePP, const std::string& fallbackValue);
    static std::string Leer(const std::string& nombrePP, const char* fallbackValue) {
        return Leer(nombrePP, std::string(fallbackValue));
    }

    // Leer, after storing the default when the key has no value yet.
    static int Existe(const std::string& nombrePP, int valorPorDefecto);
    static std::string Existe(const std::string& nombrePP, const std::string& valorPorDefecto);
    static std::string Existe(const std::string& nombrePP, const char* valorPorDefecto) {
        return Existe(nombrePP, std::string(valorPorDefecto));
    }
    static bool Existe(const std::string& nombrePP, bool valorPorDefecto);  // true when above 0

    // Difficulty step reached in one game ("contar", "globos", "reloj", "memory", "rompecabezas") at one
    // stage and level; the key joins its parts without separators.
    static int GetDificultad(const std::string& prueba, int escenario, int nivel, int valorPorDefecto = 1);
    static void SetDificultad(const std::string& prueba, int escenario, int nivel, int valor);
    // The game with that activation order has been finished at least once (stored value exactly 1).
    static bool GetJugado(int order);
    static void SetJugado(int order, int valor = 1);
    static bool GetCromo(const std::string& cromo);
    static void SetCromo(const std::string& cromo, bool valor);

    // Typed entries, named after their keys.
    static int Estrellas();
    static void SetEstrellas(int valor);
    static bool Cinematica();
    static void SetCinematica(bool valor);
    static bool Sonido();
    static void SetSonido(bool valor);
    static bool ComprobarConteoExplicado();
    static void SetComprobarConteoExplicado(bool valor);
    static bool SabeCambiarDeEscena();
    static void SetSabeCambiarDeEscena(bool valor);
    static bool TutoCambiarDeEscenaPendiente();
    static void SetTutoCambiarDeEscenaPendiente(bool valor);
    static int Nivel();
    static void SetNivel(int valor);
    static int Edad();
    static void SetEdad(int valor);
    // First read: the device's language; a value failing its check becomes "en".
    static std::string Idioma();
    static void SetIdioma(const std::string& valor);
    static int IndicarNuevoJuegoPendiente();
    static void SetIndicarNuevoJuegoPendiente(int valor);
    static bool OfrecerValorar();
    static void SetOfrecerValorar(bool valor);
    // The stored value when it is 0 or more; else the remote setting of the same name when 0 or more;
    // else a fresh draw of 1, 2, 4 or 5. Neither fallback is stored.
    static int MomentoDeOfrecerValorar();
    static void SetMomentoDeOfrecerValorar(int valor);

    // The game's language code for a device language tag ("es-ES" -> "es", "zh-Hant-TW" -> "ct",
    // "nb" -> "no"); "en" for languages the game does not have.
    static std::string CodigoIdioma(std::string_view etiqueta);
    // The code of the device's first preferred language.
    static std::string IdiomaDelDispositivo();
};

}  // namespace tiko
