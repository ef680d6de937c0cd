#pragma once
// What the menu shows when the child comes back from a game, as its scene places it: the new sticker's
// notice over the stages (one sticker picture for each sticker, the burst of stars and confetti), the
// ribbon over the stage of the game that has just opened, the rating offer that a grown-up answers past
// the grown-ups' gate, the stage-change hint (its veil and finger) and the gate itself.

namespace rt {
class Engine;
class GameObject;
}  // namespace rt

namespace tiko {

class MenuManager;

// `raiz` is the menu manager's object (the world), `camara` the camera the notices stay before.
void BuildMenuNotices(rt::Engine& e, rt::GameObject& raiz, rt::GameObject& camara, MenuManager& menu);

}  // namespace tiko
