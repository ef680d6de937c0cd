#include "core/DatosJuego.h"

#include <cassert>
#include <cctype>
#include <climits>
#include <vector>

#include "core/Cadena.h"
#include "platform/Application.h"
#include "platform/Crypto.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/RemoteSettings.h"
#include "platform/Store.h"

namespace tiko {

static_assert(sizeof(TIKO_CHECK_SUFFIX) == 3, "the check suffix is two characters");
static_assert(TIKO_SALT_MIN > 0 && TIKO_SALT_MIN < TIKO_SALT_MAX && TIKO_SALT_MAX < INT_MAX,
              "the salt range is a range of positive int values");

namespace {

rt::Engine& Motor() {
    rt::Engine* engine = rt::Engine::Current();
    assert(engine && "saved data needs a running engine");
    return *engine;
}

rt::Store& Almacen() {
    return Motor().store();
}

std::string DigestoBase64(const std::string& texto) {
    return rt::Base64Encode(rt::Sha1(texto));
}

std::string ClaveComprobacion(const std::string& nombrePP) {
    return nombrePP + DatosJuego::kSufijoComprobacion;
}

// Stored integers are true only when exactly 1.
bool EsUno(int valor) {
    return valor == 1;
}

}  // namespace

std::string DatosJuego::Inicializar() {
    rt::Store& store = Almacen();
    std::string sal = store.GetString(kClaveSal);
    // An empty salt (or one that is not text) would make every check trivial to forge: treat it as lost.
    if (sal.empty()) {
        const int numero = Motor().random().Range(TIKO_SALT_MIN, TIKO_SALT_MAX + 1);
        sal = DigestoBase64(std::to_string(numero));
        store.SetString(kClaveSal, sal);
    }
    return sal;
}

std::string DatosJuego::Comprobacion(const std::string& nombrePP, const std::string& valorTexto) {
    return DigestoBase64(valorTexto + Inicializar() + nombrePP + TIKO_CHECK_SUFFIX);
}

void DatosJuego::Guardar(const std::string& nombrePP, bool valor) {
    Guardar(nombrePP, valor ? 1 : 0);
}

// The value and its check entry are written in one commit: were the game killed between the two, the
// value would fail its check at the next start and the child's progress would fall back to its default.
void DatosJuego::Guardar(const std::string& nombrePP, int valor) {
    const std::string check = Comprobacion(nombrePP, std::to_string(valor));
    Almacen().SetEntries(
        {rt::StoreEntry{nombrePP, true, valor, {}}, rt::StoreEntry{ClaveComprobacion(nombrePP), false, 0, check}});
}

void DatosJuego::Guardar(const std::string& nombrePP, const std::string& valor) {
    const std::string check = Comprobacion(nombrePP, valor);
    Almacen().SetEntries(
        {rt::StoreEntry{nombrePP, false, 0, valor}, rt::StoreEntry{ClaveComprobacion(nombrePP), false, 0, check}});
}

int DatosJuego::Leer(const std::string& nombrePP, int fallbackValue) {
    rt::Store& store = Almacen();
    const int valor = store.GetInt(nombrePP, 0);
    const std::string guardada = store.GetString(ClaveComprobacion(nombrePP));
    if (Comprobacion(nombrePP, std::to_string(valor)) == guardada) return valor;
    Guardar(nombrePP, fallbackValue);
    return fallbackValue;
}

std::string DatosJuego::Leer(const std::string& nombrePP, const std::string& fallbackValue) {
    rt::Store& store = Almacen();
    const std::string valor = store.GetString(nombrePP);
    const std::string guardada = store.GetString(ClaveComprobacion(nombrePP));
    if (Comprobacion(nombrePP, valor) == guardada) return valor;
    Guardar(nombrePP, fallbackValue);
    return fallbackValue;
}

int DatosJuego::Existe(const std::string& nombrePP, int valorPorDefecto) {
    if (!Almacen().HasKey(nombrePP)) Guardar(nombrePP, valorPorDefecto);
    return Leer(nombrePP, valorPorDefecto);
}

std::string DatosJuego::Existe(const std::string& nombrePP, const std::string& valorPorDefecto) {
    if (!Almacen().HasKey(nombrePP)) Guardar(nombrePP, valorPorDefecto);
    return Leer(nombrePP, valorPorDefecto);
}

bool DatosJuego::Existe(const std::string& nombrePP, bool valorPorDefecto) {
    return Existe(nombrePP, valorPorDefecto ? 1 : 0) > 0;
}

namespace {
std::string ClaveDificultad(const std::string& prueba, int escenario, int nivel) {
    return "Diff_" + prueba + std::to_string(escenario) + std::to_string(nivel);
}
std::string ClaveJugado(int order) {
    return "Jugado_" + std::to_string(order);
}
std::string ClaveCromo(const std::string& cromo) {
    return "Cromo_" + cromo;
}
}  // namespace

int DatosJuego::GetDificultad(const std::string& prueba, int escenario, int nivel, int valorPorDefecto) {
    return Existe(ClaveDificultad(prueba, escenario, nivel), valorPorDefecto);
}

void DatosJuego::SetDificultad(const std::string& prueba, int escenario, int nivel, int valor) {
    Guardar(ClaveDificultad(prueba, escenario, nivel), valor);
}

bool DatosJuego::GetJugado(int order) {
    return EsUno(Existe(ClaveJugado(order), 0));
}
void DatosJuego::SetJugado(int order, int valor) {
    Guardar(ClaveJugado(order), valor);
}
bool DatosJuego::GetCromo(const std::string& cromo) {
    return EsUno(Existe(ClaveCromo(cromo), 0));
}
void DatosJuego::SetCromo(const std::string& cromo, bool valor) {
    Guardar(ClaveCromo(cromo), valor);
}

int DatosJuego::Estrellas() {
    return Existe("Estrellas", 0);
}
void DatosJuego::SetEstrellas(int valor) {
    Guardar("Estrellas", valor);
}
bool DatosJuego::Cinematica() {
    return EsUno(Existe("Cinematica", 0));
}
void DatosJuego::SetCinematica(bool valor) {
    Guardar("Cinematica", valor);
}
bool DatosJuego::Sonido() {
    return EsUno(Existe("Sonido", 1));
}
void DatosJuego::SetSonido(bool valor) {
    Guardar("Sonido", valor);
}
bool DatosJuego::ComprobarConteoExplicado() {
    return EsUno(Existe("ComprobarConteoExplicado", 0));
}
void DatosJuego::SetComprobarConteoExplicado(bool valor) {
    Guardar("ComprobarConteoExplicado", valor);
}
bool DatosJuego::SabeCambiarDeEscena() {
    return EsUno(Existe("SabeCambiarDeEscena", 0));
}
void DatosJuego::SetSabeCambiarDeEscena(bool valor) {
    Guardar("SabeCambiarDeEscena", valor);
}
bool DatosJuego::TutoCambiarDeEscenaPendiente() {
    return EsUno(Existe("TutoCambiarDeEscenaPendiente", 0));
}
void DatosJuego::SetTutoCambiarDeEscenaPendiente(bool valor) {
    Guardar("TutoCambiarDeEscenaPendiente", valor);
}
int DatosJuego::Nivel() {
    return Existe("Nivel", -1);
}
void DatosJuego::SetNivel(int valor) {
    Guardar("Nivel", valor);
}
int DatosJuego::Edad() {
    return Existe("Edad", 0);
}
void DatosJuego::SetEdad(int valor) {
    Guardar("Edad", valor);
}

std::string DatosJuego::Idioma() {
    // Created with the device's language, but a damaged value falls back to English.
    if (!Almacen().HasKey("Idioma")) Guardar("Idioma", IdiomaDelDispositivo());
    return Leer("Idioma", "en");
}
void DatosJuego::SetIdioma(const std::string& valor) {
    Guardar("Idioma", valor);
}

int DatosJuego::IndicarNuevoJuegoPendiente() {
    return Existe("IndicarNuevoJuegoPendiente", 0);
}
void DatosJuego::SetIndicarNuevoJuegoPendiente(int valor) {
    Guardar("IndicarNuevoJuegoPendiente", valor);
}
bool DatosJuego::OfrecerValorar() {
    return Existe("OfrecerValorar", 1) > 0;
}
void DatosJuego::SetOfrecerValorar(bool valor) {
    Guardar("OfrecerValorar", valor);
}

int DatosJuego::MomentoDeOfrecerValorar() {
    const int guardado = Existe("MomentoDeOfrecerValorar", -1);
    if (guardado >= 0) return guardado;
    const int remoto = Motor().remoteSettings().GetInt("MomentoDeOfrecerValorar", -1);
    if (remoto >= 0) return remoto;
    // 1, 2, 4 or 5: never the third game, which is when the stage-change tutorial is due.
    const int sorteo = Motor().random().Range(1, 5);
    return sorteo > 2 ? sorteo + 1 : sorteo;
}
void DatosJuego::SetMomentoDeOfrecerValorar(int valor) {
    Guardar("MomentoDeOfrecerValorar", valor);
}

std::string DatosJuego::CodigoIdioma(std::string_view etiqueta) {
    // Subtags in lower case: "zh-Hant-TW" -> {"zh", "hant", "tw"}. A POSIX name ("de_DE.UTF-8") ends at '.'.
    etiqueta = etiqueta.substr(0, etiqueta.find_first_of(".@"));
    std::vector<std::string> partes(1);
    for (char c : etiqueta) {
        if (c == '-' || c == '_')
            partes.emplace_back();
        else
            partes.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto tiene = [&partes](std::string_view subtag) {
        for (size_t i = 1; i < partes.size(); ++i)
            if (partes[i] == subtag) return true;
        return false;
    };
    const std::string& lengua = partes.front();
    if (lengua == "zh") {
        if (tiene("hans")) return "cs";
        return tiene("hant") || tiene("tw") || tiene("hk") || tiene("mo") ? "ct" : "cs";
    }
    if (lengua == "nb" || lengua == "nn" || lengua == "no") return "no";
    for (const char* codigo : {"da", "fi", "fr", "de", "it", "ko", "pt", "ru", "es", "sv"})
        if (lengua == codigo) return codigo;
    return "en";
}

std::string DatosJuego::IdiomaDelDispositivo() {
    // The program's --lang names one of the game's own codes ("cs" is its simplified Chinese, not the
    // Czech a device would mean by it).
    const std::string& elegido = Motor().options().language;
    for (const char* codigo : Cadena::Idiomas)
        if (elegido == codigo) return elegido;
    // Only the first preferred language counts, as a device's system language does.
    const std::vector<std::string> locales = Motor().application().PreferredLocales();
    return locales.empty() ? "en" : CodigoIdioma(locales.front());
}

}  // namespace tiko
