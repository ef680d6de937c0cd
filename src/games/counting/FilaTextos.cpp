#include "games/counting/FilaTextos.h"

#include "platform/GameObject.h"
#include "platform/TextMesh.h"

namespace tiko {

void FilaTextos::LateUpdate() {
    float total = 0;
    int visibles = 0;
    std::vector<float> anchos;
    for (rt::TextMesh* t : textos) {
        // A blank label takes no room (the counting exercise has no question mark).
        const bool vacio = !t || t->text().find_first_not_of(' ') == std::string::npos;
        const float ancho = vacio ? 0.f : t->worldSize().x * t->transform().localScale().x;
        anchos.push_back(ancho);
        if (ancho > 0) {
            total += ancho;
            ++visibles;
        }
    }
    if (visibles > 1) total += separacion * static_cast<float>(visibles - 1);
    float x = -total * 0.5f;
    for (size_t i = 0; i < textos.size(); ++i) {
        if (!textos[i] || anchos[i] <= 0) continue;
        rt::Vec3 p = textos[i]->transform().localPosition();
        p.x = x + anchos[i] * 0.5f;
        textos[i]->transform().SetLocalPosition(p);
        x += anchos[i] + separacion;
    }
}

}  // namespace tiko
