#pragma once
// Where the child is on the stages: the current stage's title and one light per stage, the current one lit.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace rt {
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class Localizator;

class IndicadorEscena : public rt::Component {
  public:
    rt::GameObject* pivoteElementos = nullptr;  // the indicator's visible part
    Localizator* stageTitle = nullptr;
    std::vector<rt::SpriteRenderer*> luces;  // one per stage, in stage order
    std::vector<std::string> stageNames;     // string-table keys, one title per stage

    void SetVisible(bool visible);
    // Lights the light of stage `escenario` alone and shows its title.
    void SetLuzEncendida(int escenario);
};

}  // namespace tiko
