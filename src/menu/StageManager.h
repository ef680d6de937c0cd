#pragma once
// One stage of the menu world: a group of three game buttons standing to the right of the main screen.
// Every stage registers itself in a class-wide registry by its number, which the menu reads to lay the
// stages out and the game buttons read to know whether their stage is open.

#include <map>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class StageManager : public rt::Component {
  public:
    int stageNumber = 0;  // 0 for the first stage right of the main screen; numbers run from 0 without gaps

    ~StageManager() override;

    // The live stages by number. A stage of a newly loaded menu replaces the entry under its number;
    // a stage that goes takes its entry with it, so the registry never points at a destroyed stage.
    static const std::map<int, StageManager*>& stageManagers() { return _stageManagers; }
    static StageManager* Buscar(int numero);

    bool Desbloqueado() const { return desbloqueado; }
    void SetDesbloqueado(bool valor) { desbloqueado = valor; }
    // A stage is open while the game state exists.
    bool ComprobarDesbloqueo();
    // Whether a game of this stage may open (the game number does not matter: the stage decides).
    bool IntentarAbrirJuego(int numeroJuego);
    // Puts the stage for the camera position of its stage and spreads its aligned objects for a view
    // screenWidth units wide (they are drawn for 16).
    void ColocarStage(rt::Vec3 cameraPosition, float screenWidth);

    void Awake() override;
    void Start() override;

  private:
    bool desbloqueado = false;
    int _numeroRegistrado = -1;  // the number it is registered under (stageNumber when it woke)
    float _factorColocado = 1;   // the spread of the last placing (1: as drawn)

    static inline std::map<int, StageManager*> _stageManagers;
};

}  // namespace tiko
