#include "scenes/StartupScenes.h"

#include <memory>
#include <string>

#include "core/BancoSonidos.h"
#include "core/GameManager.h"
#include "core/LoadCompany.h"
#include "core/LogoScript.h"
#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::P;
using kit::Smooth;

constexpr float kTiempoCarga = 0.8f;     // the spinner is seen at least this long
constexpr float kVolumenEfectos = 0.8f;  // the loudest cue (2.5 times) then just reaches full scale
const Color kFondoInicio = Color::Hex("#e7f4ff");
constexpr const char* kNombreEstudio = "Bosque Claro";

AudioSource& Fuente(Engine& e, const std::string& name, Transform* parent, bool loop, ClipRef clip = nullptr) {
    GameObject& o = e.CreateObject(name, parent);
    auto& s = o.AddComponent<AudioSource>();
    s.loop = loop;
    s.clip = std::move(clip);
    return s;
}

std::vector<ClipRef> Clips(Engine& e, const std::string& base, int count) {
    std::vector<ClipRef> out;
    for (int i = 0; i < count; ++i) out.push_back(e.assets().GetClip(base + std::to_string(i)));
    return out;
}

void CrearMusicManager(Engine& e) {
    GameObject& o = e.CreateObject("MusicManager");
    auto& m = o.AddComponent<MusicManager>();
    Transform* t = &o.transform();
    // Tunes get their clips when first heard (see MusicManager); jingles do not loop.
    m.MenuMusic = &Fuente(e, "MenuMusic", t, true);
    m.PuzzleMusic = &Fuente(e, "PuzzleMusic", t, true);
    m.PuzzleTutorial = &Fuente(e, "PuzzleTutorial", t, true);
    for (int i = 0; i < 3; ++i) m.SelectionMusic.push_back(&Fuente(e, "SelectionMusic" + std::to_string(i), t, true));
    m.Victory = &Fuente(e, "Victory", t, false);
    m.Derrota = &Fuente(e, "Derrota", t, false);
    m.PostVictory = &Fuente(e, "PostVictory", t, true);
    m.Efectos = &Fuente(e, "Efectos", t, false);
    m.Efectos->SetVolume(kVolumenEfectos);

    Assets& a = e.assets();
    m.Animalejos = Clips(e, "Animalejos", 5);
    m.Alegria = Clips(e, "Alegria", 3);
    m.Decepcion = Clips(e, "Decepcion", 2);
    m.Comiendo = Clips(e, "Comiendo", 3);
    m.RisaTiko = Clips(e, "RisaTiko", 3);
    m.Costalada = a.GetClip("Costalada");
    m.Pompa = a.GetClip("Pompa");
    m.TikoEsperando = a.GetClip("TikoEsperando");
    m.CocoExplosion = a.GetClip("CocoExplosion");
    m.Whoses = a.GetClip("Whoses");
    m.Silbato = a.GetClip("Silbato");
    m.Vantok = a.GetClip("Vantok");
    m.Acierto = a.GetClip("Acierto");
    m.Error = a.GetClip("Error");
}

}  // namespace

void RegisterStartupScenes(Engine& engine) {
    // One bank for the whole run: each clip is made the first time it is asked for.
    auto banco = std::make_shared<BancoSonidos>();
    engine.assets().SetClipProvider([banco](std::string_view name) { return banco->Clip(name); });
    engine.scenes().Register("Carga", BuildCargaScene);
    engine.scenes().Register("company", BuildCompanyScene);
}

void BuildCargaScene(Engine& e) {
    kit::Camera(e, {.background = kFondoInicio});
    GameObject& icono = kit::Sprite(e, {.name = "Cargando", .picture = "loading_spinner", .scale = 1.2f});

    GameObject& carga = kit::Empty(e, {.name = "LoadCompany"});
    carga.AddComponent<LoadCompany>()._loading = &icono.transform();
    // The logo scene may replace this one once the spinner has been seen a moment.
    kit::Animate(
        carga,
        {.clip = kit::Clip({.name = "Carga", .length = kTiempoCarga, .calls = {{kTiempoCarga, "CargaRetardada"}}})});
}

void BuildCompanyScene(Engine& e) {
    kit::Camera(e, {.background = kFondoInicio});

    // The logo grows in with a little bounce; the studio's name sits under it.
    GameObject& logo =
        kit::Sprite(e, {.name = "LogoEstudio", .picture = "logo_studio", .position = {0, 0.55f}, .scale = 0.6f});
    kit::Animate(logo, {.clip = kit::Clip({.name = "LogoEntrada",
                                           .length = 0.6f,
                                           .keys = {
                                               {0, "", P::ScaleXY, 0.6f, Smooth},
                                               {0.4f, "", P::ScaleXY, 1.06f, Smooth},
                                               {0.6f, "", P::ScaleXY, 1},
                                               {0, "", P::ColorA, 0, Smooth},
                                               {0.3f, "", P::ColorA, 1},
                                           }})});
    kit::Label(e, {.name = "NombreEstudio",
                   .text = kNombreEstudio,
                   .position = {0, -2.85f},
                   .size = 0.8f,
                   .outline = Color::White(),
                   .outlineWidth = 0.04f,
                   .width = 10.f});

    // The jingle's object outlives the scene, so the voice is not cut when the game moves on.
    GameObject& sonido = e.CreateObject("Logo");
    auto& jingle = sonido.AddComponent<AudioSource>();
    jingle.clip = e.assets().GetClip("Vantok");
    auto& logoScript = sonido.AddComponent<LogoScript>();
    logoScript._musicaEntrada = &jingle;
    logoScript._vozEntrada = &Fuente(e, "VozLogo", &sonido.transform(), false, e.assets().GetClip("VozLogo"));

    // The objects that live for the whole run; a second visit to this scene keeps the first ones.
    if (!GameManager::Instance() && !e.FindObjectOfType<GameManager>(true)) {
        auto& gm = e.CreateObject("GameManager").AddComponent<GameManager>();
        ConfigurarGameManager(gm, e);
    }
    if (!MusicManager::Instance() && !e.FindObjectOfType<MusicManager>(true)) CrearMusicManager(e);
}

}  // namespace tiko
