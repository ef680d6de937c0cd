#pragma once
// The book of the sticker album. Its sheets turn like the leaves of a book about the spine (the album's
// own x = 0): sheet 0 is the right-hand page of the first spread (the cover), sheet 1 the back of the
// same leaf, and so on; the count is odd, so the last sheet is the right-hand page of the last spread.
// A leaf turns in one second; half-way it shows its other side. Only the two pages of the open spread
// take taps. When turning is over the album tells the manager which spread it lies open at, and the
// stickers on the open pages that they are seen.

#include <vector>

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class ColeccionablesManager;
class GameManager;

class Album : public rt::Component {
  public:
    static constexpr int kBaseOrden = 1000;     // the drawing order of the pages starts here ...
    static constexpr int kSeparacion = 1000;    // ... and leaves this much room for each leaf
    static constexpr float kPrimerGiro = 1.2f;  // the first turn, after the album opens

    // ---- set in the scene
    std::vector<rt::GameObject*> _hojas;

    int paginasAPasar = 0;  // further turns still to make

    // One leaf forward (sentido > 0) or back (sentido < 0); nothing while a leaf turns. A turn that
    // cannot be made (past either end of the book) reports the end of turning at once.
    void PasarPagina(int sentido = 1);
    // Lies the book open at the spread of that sheet, at once.
    void AbrirPagina(int num);

    // The right-hand sheet of the open spread (always even).
    int Pagina() const { return _pagina; }
    bool Girando() const { return _girando; }
    // The drawing order added to everything on sheet i (n sheets): right-hand pages lie above the
    // right-hand pages after them, left-hand pages above the ones before them.
    static int BaseHoja(int i, int n);

    void Start() override;
    void Update() override;

  private:
    void AjustarColliders();
    void Capas();
    void FinGiro();

    int _pagina = 0;
    ColeccionablesManager* _manager = nullptr;
    bool _girando = false;
    bool _volteado = false;
    float _progresoEfecto = 0;
    float _angulo = 0, _anguloInicial = 0, _anguloObjetivo = 180;
    rt::GameObject* _hojaDesapareciendo = nullptr;
    rt::GameObject* _hojaApareciendo = nullptr;
    GameManager* _gm = nullptr;
};

}  // namespace tiko
