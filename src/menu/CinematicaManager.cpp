#include "menu/CinematicaManager.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "menu/MovimientoElementosMenu.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"

namespace tiko {

namespace {

rt::Animator* AnimadorDe(rt::GameObject* o) {
    return o ? o->GetComponent<rt::Animator>() : nullptr;
}

// A cousin's jump, started part-way through so that the three never land together.
struct SaltoPrimo {
    rt::GameObject* CinematicaManager::*primo;
    const char* estado;
    float desde;
};
constexpr SaltoPrimo kSaltos[] = {
    {&CinematicaManager::_ray, "TikoSalto", 0.7f},
    {&CinematicaManager::_leo, "TikoPrimoMalo3Salto", 0.8f},
    {&CinematicaManager::_dan, "TikoSalto", 0.65f},
};

}  // namespace

CinematicaManager::CinematicaManager() {
    Expose("ActivarAnimalesTiko", [this] { ActivarAnimalesTiko(); });
    Expose("DesactivarAnimalesTiko", [this] { DesactivarAnimalesTiko(); });
    Expose("ActivarMalos", [this] { ActivarMalos(); });
    Expose("DesaActivarMalos", [this] { DesaActivarMalos(); });
    Expose("CaerCoco", [this](const rt::EventArg& a) { CaerCoco(static_cast<int>(a.number)); });
    Expose("SonarSilbato", [this] { SonarSilbato(); });
    Expose("CargarMenu", [this] { CargarMenu(); });
}

CinematicaManager::~CinematicaManager() {
    if (_instance == this) _instance = nullptr;
}

void CinematicaManager::Awake() {
    _instance = this;
}

void CinematicaManager::Start() {
    rt::Engine& e = engine();
    rt::GameObject* gm = e.Find("GameManager");
    if (gm) {
        _gm = gm->GetComponent<GameManager>();
        if (rt::GameObject* mm = e.Find("MusicManager")) _mm = mm->GetComponent<MusicManager>();
        DatosJuego::SetCinematica(true);
    } else {
        scenes().LoadScene("company");
    }
    _leonCinematica = e.Find("leonMenu");
    _perroCinematica = e.Find("perroMenu");
    _cerdoCinematica = e.Find("cerdoMenu");
    _avionCinematica = e.Find("avionMenu");
    _gatoCinematica = e.Find("gatoMenu");
    _cocheCinematica = e.Find("cocheMenu");
    Tiko = e.Find("TikoColegio");
    _ray = e.Find("RayPrimo");
    _leo = e.Find("LeoPrimo");
    _dan = e.Find("DanPrimo");
}

void CinematicaManager::Update() {
    if (input().GetBackKeyDown()) CargarMenu();
}

void CinematicaManager::Companeros(bool activos) {
    for (rt::GameObject* o :
         {_leonCinematica, _perroCinematica, _cerdoCinematica, _avionCinematica, _gatoCinematica, _cocheCinematica}) {
        if (!o) continue;
        if (auto* anim = o->GetComponent<rt::Animator>()) anim->SetEnabled(activos);
        if (auto* paseo = o->GetComponent<MovimientoElementosMenu>()) paseo->SetEnabled(activos);
    }
    if (rt::Animator* anim = AnimadorDe(Tiko)) anim->SetEnabled(activos);
}

void CinematicaManager::ActivarAnimalesTiko() {
    Companeros(true);
}

void CinematicaManager::DesactivarAnimalesTiko() {
    Companeros(false);
}

void CinematicaManager::ActivarMalos() {
    for (const SaltoPrimo& s : kSaltos)
        if (rt::Animator* anim = AnimadorDe(this->*s.primo)) anim->SetEnabled(true);
    for (const SaltoPrimo& s : kSaltos) {
        rt::Animator* anim = AnimadorDe(this->*s.primo);
        if (!anim) continue;
        anim->SetTrigger("ActivarSalto");
        anim->Play(s.estado, 0, s.desde);
    }
}

void CinematicaManager::DesaActivarMalos() {
    for (const SaltoPrimo& s : kSaltos)
        if (rt::Animator* anim = AnimadorDe(this->*s.primo)) anim->SetEnabled(false);
}

void CinematicaManager::CaerCoco(int) {}

void CinematicaManager::SonarSilbato() {
    if (_mm) _mm->PlaySilbato();
}

void CinematicaManager::CargarMenu() {
    if (_saliendo) return;
    _saliendo = true;
    scenes().LoadScene("Menu");
}

}  // namespace tiko
