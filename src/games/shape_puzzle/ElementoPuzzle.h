#pragma once
// One place of the shape puzzle, as the scene lays it out: where the picture belongs, the picture the
// child drags there, the black silhouette that shows the place, and the name label under it.

namespace rt {
class GameObject;
}

namespace tiko {

struct ElementoPuzzle {
    rt::GameObject* Elemento = nullptr;  // the target: where the picture belongs; shows the picture
    rt::GameObject* Puzzle = nullptr;    // the draggable picture, with an ArrastreForma and a 2D collider
    rt::GameObject* Sombra = nullptr;    // the silhouette: the picture tinted black
    rt::GameObject* Nombre = nullptr;    // the name label, with a Localizator
};

}  // namespace tiko
