#pragma once
// Keeps a few labels side by side as one line centred on this object, whatever their texts are: the
// exercise on the nest and the question mark after it.

#include <vector>

#include "platform/Component.h"

namespace rt {
class TextMesh;
}

namespace tiko {

class FilaTextos : public rt::Component {
  public:
    std::vector<rt::TextMesh*> textos;  // left to right, children of this object
    float separacion = 0.25f;           // world units between two labels

    void LateUpdate() override;
};

}  // namespace tiko
