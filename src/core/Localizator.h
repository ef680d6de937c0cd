#pragma once
// The translator beside a label: remembers the label's key (its Spanish text), writes the text of the
// selected language into it, and sets the character size and font for that language (Chinese, Korean
// and Russian are drawn larger; some languages have a font of their own).

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Font.h"

namespace rt {
class TextMesh;
}

namespace tiko {

class GameManager;

// A character size for one language; 0 keeps the built-in rule.
struct SizeByLanguage {
    std::string Language;
    float Size = 0;
};

class Localizator : public rt::Component {
  public:
    static constexpr float kFactorAsia = 1.5f;
    static constexpr float kFactorRuso = 1.15f;
    static constexpr float kFactorCorea = 1.2f;
    static constexpr int kFactorDefinicionAsia = 2;

    bool LocalizeOnEnable = true;
    std::vector<SizeByLanguage> SizesByLanguage;

    // Translates the label; a non-empty `cadena` becomes its key from now on.
    void Localizar(const std::string& cadena = "");
    // The key this label shows: the remembered one, else the label's current text (a label not yet
    // translated still holds its key).
    std::string TextoInicial() const;

    void OnEnable() override;
    void Start() override;

  private:
    bool Preparar();  // finds the label and takes its designed sizes, once

    std::string _textoInicial;
    std::shared_ptr<const rt::Font> _fuenteInicial;
    bool _fuenteRecordada = false;
    rt::TextMesh* _eftm = nullptr;
    GameManager* _gm = nullptr;
    float _fontsizeAsia = 0;
    int _definitionfontsizeAsia = 0;
    float _fontsizeRuso = 0;
    float _fontsizeCorea = 0;
    float _fontsizeNormal = 0;
    int _definitionfontsizeNormal = 0;
    bool _medidas = false;   // the designed sizes are known
    bool _iniciado = false;  // Start has run: later enablings translate again
};

}  // namespace tiko
