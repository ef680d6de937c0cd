#include "core/Localizator.h"

#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"

namespace tiko {

bool Localizator::Preparar() {
    if (!_eftm) _eftm = gameObject().GetComponent<rt::TextMesh>();
    if (!_eftm) return false;
    if (!_medidas) {
        // The sizes the label was designed with, and those of the languages drawn larger.
        _fontsizeNormal = _eftm->characterSize;
        _definitionfontsizeNormal = _eftm->fontSize;
        _fontsizeAsia = _fontsizeNormal * kFactorAsia;
        _definitionfontsizeAsia = _definitionfontsizeNormal * kFactorDefinicionAsia;
        _fontsizeRuso = _fontsizeNormal * kFactorRuso;
        _fontsizeCorea = _fontsizeNormal * kFactorCorea;
        _medidas = true;
    }
    return true;
}

void Localizator::Start() {
    Preparar();
    _iniciado = true;
    if (LocalizeOnEnable) Localizar();
}

void Localizator::OnEnable() {
    // Before the first frame the label is not known yet; Start translates it then.
    if (_iniciado && LocalizeOnEnable) Localizar();
}

std::string Localizator::TextoInicial() const {
    if (!_textoInicial.empty()) return _textoInicial;
    const rt::TextMesh* etiqueta = _eftm ? _eftm : gameObject().GetComponent<rt::TextMesh>();
    return etiqueta ? etiqueta->text() : std::string{};
}

void Localizator::Localizar(const std::string& cadena) {
    _gm = GameManager::Instance();  // looked up each time: a cached one could have been destroyed
    const bool hayEtiqueta = Preparar();
    if (hayEtiqueta && !_fuenteRecordada) {
        _fuenteInicial = _eftm->font;
        _fuenteRecordada = true;
    }
    if (!hayEtiqueta || !_gm) return;

    if (!cadena.empty())
        _textoInicial = cadena;
    else if (_textoInicial.empty())
        _textoInicial = _eftm->text();
    const std::string& clave = _textoInicial;

    // A quoted key keeps its quotes around the translation of what is inside them.
    if (clave.size() >= 2 && clave.front() == '"' && clave.back() == '"')
        _eftm->SetText('"' + _gm->Localizar(clave.substr(1, clave.size() - 2)) + '"');
    else
        _eftm->SetText(_gm->Localizar(clave));

    const std::string& idioma = _gm->ObtenerIdioma();
    float tamano = 0;
    for (const SizeByLanguage& s : SizesByLanguage) {
        if (s.Language != idioma) continue;
        tamano = s.Size;
        break;
    }
    if (tamano == 0) {
        if (idioma == "cs" || idioma == "ct")
            tamano = _fontsizeAsia;
        else if (idioma == "ru")
            tamano = _fontsizeRuso;
        else if (idioma == "ko")
            tamano = _fontsizeCorea;
        else
            tamano = _fontsizeNormal;
    }
    _eftm->characterSize = tamano;

    if (std::shared_ptr<const rt::Font> fuente = _gm->ObtenerFuente()) {
        _eftm->font = fuente;
        if (fuente->name != "ruso") _eftm->fontSize = _definitionfontsizeAsia;
    } else {
        _eftm->font = _fuenteInicial;
        _eftm->fontSize = _definitionfontsizeNormal;
    }
    _eftm->Rebuild();
}

}  // namespace tiko
