#pragma once
// The sounds of a prop of the menu, at the moments its animations mark: a clip of the sound bank by
// name ("Sonar" with the clip's name) or a joy cue ("SonarAlegria"). Like Tiko, a prop sounds only while
// its own stage is the one on screen (-1: the main screen), and always outside the menu.

#include <string>

#include "platform/Component.h"

namespace tiko {

class SonidoElementoMenu : public rt::Component {
  public:
    // ---- set in the scene
    int escenario = 0;
    float volumen = 1.f;

    SonidoElementoMenu();

    void Sonar(const std::string& clip);
    void SonarAlegria();
};

}  // namespace tiko
