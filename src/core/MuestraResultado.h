#pragma once
// The label that shows the solved exercise ("3 + 2 = 5") with a tick when it was right. Its animator
// shows and hides it through the bool "Visible".

#include <string>

#include "platform/Component.h"

namespace rt {
class Animator;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

class MuestraResultado : public rt::Component {
  public:
    // Set in the scene; when left empty they are looked up: the animator on this object, the first
    // label below it, and the picture of the child "Tick".
    rt::Animator* _animator = nullptr;
    rt::TextMesh* _texto = nullptr;
    rt::SpriteRenderer* _tick = nullptr;

    void Mostrar(const std::string& resultado, bool correcto);
    void Ocultar();

    void Awake() override;
};

}  // namespace tiko
