#include "core/ContenedorCadenas.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Xml.h"

namespace tiko {

std::unique_ptr<ContenedorCadenas> ContenedorCadenas::Load(std::string& error) {
    const std::optional<std::string> texto = rt::Engine::Current()->assets().LoadText(kRecurso);
    if (!texto) {
        error = std::string("no existe el recurso ") + kRecurso;
        return nullptr;
    }
    return Parse(*texto, error);
}

std::unique_ptr<ContenedorCadenas> ContenedorCadenas::Parse(std::string_view texto, std::string& error) {
    rt::XmlResult xml = rt::ParseXml(texto);
    if (!xml.root) {
        error = xml.error;
        return nullptr;
    }
    if (xml.root->name != "ColCadenas") {
        error = "la raiz de la tabla de cadenas es '" + xml.root->name + "', no 'ColCadenas'";
        return nullptr;
    }
    auto tabla = std::make_unique<ContenedorCadenas>();
    const rt::XmlElement* lista = xml.root->Child("Cadenas");
    if (!lista) return tabla;
    for (const rt::XmlElement& elemento : lista->children) {
        if (elemento.name != "Cadena") continue;
        Cadena cadena;
        for (const auto& [nombre, valor] : elemento.attributes)
            if (auto* columna = cadena.Columna(nombre)) *columna = valor;
        tabla->Cadenas.push_back(std::move(cadena));
    }
    return tabla;
}

const Cadena* ContenedorCadenas::Buscar(std::string_view clave) const {
    for (const Cadena& c : Cadenas)
        if (c.CadenaES && *c.CadenaES == clave) return &c;
    return nullptr;
}

}  // namespace tiko
