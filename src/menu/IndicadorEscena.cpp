#include "menu/IndicadorEscena.h"

#include "core/Localizator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

void IndicadorEscena::SetVisible(bool visible) {
    if (pivoteElementos) pivoteElementos->SetActive(visible);
}

void IndicadorEscena::SetLuzEncendida(int escenario) {
    for (size_t i = 0; i < luces.size(); ++i)
        if (luces[i]) luces[i]->SetEnabled(static_cast<int>(i) == escenario);
    // A number without a title keeps the last one rather than reading past the table.
    if (stageTitle && escenario >= 0 && escenario < static_cast<int>(stageNames.size()))
        stageTitle->Localizar(stageNames[static_cast<size_t>(escenario)]);
}

}  // namespace tiko
