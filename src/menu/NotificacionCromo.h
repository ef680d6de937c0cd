#pragma once
// A sticker's unlock notification in the menu: the sticker's name and the object that announces it.

#include <string>

namespace rt {
class GameObject;
}

namespace tiko {

struct NotificacionCromo {
    std::string Nombre;
    rt::GameObject* ObjetoCromo = nullptr;
};

}  // namespace tiko
