#pragma once
// The intro story. The scene's own timeline tells it; this component offers the timeline its hooks
// (the companions and the cousins come on and go off, the whistle blows) and leaves for the menu when
// the timeline ends, on the back key or from the skip button (BotonCinematica), only once.
//
// It marks the intro as seen as soon as it starts, so the next start goes straight to the menu even
// when the child leaves during the story.

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class GameManager;
class MusicManager;

class CinematicaManager : public rt::Component {
  public:
    CinematicaManager();
    ~CinematicaManager() override;
    CinematicaManager(const CinematicaManager&) = delete;
    CinematicaManager& operator=(const CinematicaManager&) = delete;

    static CinematicaManager* Instance() { return _instance; }

    // ---- found by name before the first frame
    rt::GameObject* _leonCinematica = nullptr;   // "leonMenu"
    rt::GameObject* _perroCinematica = nullptr;  // "perroMenu"
    rt::GameObject* _cerdoCinematica = nullptr;  // "cerdoMenu"
    rt::GameObject* _avionCinematica = nullptr;  // "avionMenu"
    rt::GameObject* _gatoCinematica = nullptr;   // "gatoMenu"
    rt::GameObject* _cocheCinematica = nullptr;  // "cocheMenu"
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    rt::GameObject* Tiko = nullptr;  // "TikoColegio"
    rt::GameObject* _ray = nullptr;  // "RayPrimo"
    rt::GameObject* _leo = nullptr;  // "LeoPrimo"
    rt::GameObject* _dan = nullptr;  // "DanPrimo"

    // ---- timeline hooks
    // The six companions' animators and walks, and Tiko's animator, on (or off).
    void ActivarAnimalesTiko();
    void DesactivarAnimalesTiko();
    // The three cousins come on and jump, out of step with each other (or go still).
    void ActivarMalos();
    void DesaActivarMalos();
    void CaerCoco(int numerococo);
    void SonarSilbato();
    // Leaves for the menu; later calls do nothing.
    void CargarMenu();
    bool Saliendo() const { return _saliendo; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Companeros(bool activos);

    bool _saliendo = false;

    static inline CinematicaManager* _instance = nullptr;
};

}  // namespace tiko
