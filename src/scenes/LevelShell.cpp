#include "scenes/LevelShell.h"

#include <memory>

#include "core/BotonAbandonar.h"
#include "core/BotonPausa.h"
#include "core/BotonSumar.h"
#include "core/BotonVictoria.h"
#include "core/BotonVolver.h"
#include "core/Capas.h"
#include "core/Fundido.h"
#include "core/InputManager.h"
#include "core/Localizator.h"
#include "core/MuestraResultado.h"
#include "core/Vida.h"
#include "core/Vidas.h"
#include "menu/AjusteBorde.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using I = Interpolation;

// Layout, in world units of a 16 x 9 view.
constexpr Vec3 kPosBotonPausa{7.0f, 3.6f, 0};
constexpr Vec3 kPosVidas{-6.9f, 3.75f, 0};
constexpr float kFueraDePantalla = 11.f;  // a panel waits above the view
constexpr float kOpacidadVelo = 0.55f;
constexpr const char* kCapaVentanas = "Encima";
constexpr const char* kCapaHud = "UI";
const Color kColorTransicion = Color::Hex("#bde0fe");

// A plain white square to tint: the dimming veil behind windows.
SpriteRef SpriteBlanco(Engine& e) {
    Image img(4, 4);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = 255;
    return Sprite::FromTexture(e.assets().CreateTexture("blanco", img, {1, 1}), "blanco");
}

GameObject& Etiqueta(Engine& e, const std::string& name, const std::string& text, Vec3 pos, float size,
                     Transform* parent, Color color = Color::Hex(kit::kOutline), bool traducir = false,
                     int order = 10) {
    GameObject& o = kit::positional::Label(e, name, text, pos, size, parent, color, kCapaVentanas, order);
    if (traducir) o.AddComponent<Localizator>();
    return o;
}

// Light text on a strong colour keeps a dark outline.
GameObject& Titulo(Engine& e, const std::string& name, const std::string& key, Vec3 pos, float size,
                   Transform* parent) {
    GameObject& o = Etiqueta(e, name, key, pos, size, parent, Color::White(), true, 12);
    auto* t = o.GetComponent<TextMesh>();
    t->outlineColor = Color::Hex(kit::kOutline);
    t->outlineWidth = 0.06f;
    return o;
}

template <class B>
B& Boton(Engine& e, const std::string& name, const std::string& picture, Vec3 pos, float scale, Transform* parent,
         const std::string& capa = kCapaVentanas, int order = 5) {
    GameObject& o = kit::positional::Sprite(e, name, picture, pos, scale, parent, capa, order);
    o.SetLayer(Capas::Botones);
    kit::positional::CircleArea(o, 0.7f);  // 1.4 units of the picture: at least 1.2 world units on screen
    return o.AddComponent<B>();
}

// The dim veil behind a window: it also keeps taps from the game beneath while the window is up.
GameObject& Velo(Engine& e, const SpriteRef& blanco, Transform* parent) {
    GameObject& o = kit::positional::Empty(e, "Velo", {0, 0, 0}, parent);
    o.transform().SetLocalScale({26, 15, 1});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = blanco;
    sr.color = Color::Hex(kit::kOutline).WithAlpha(0);
    sr.sortingLayer = kCapaVentanas;
    sr.sortingOrder = 0;
    o.SetLayer(Capas::Botones);
    kit::positional::BoxArea(o, {1, 1}).SetEnabled(false);
    o.AddComponent<BotonSumar>()._entrada = "";  // handles every tap, does nothing
    return o;
}

void Aparecer(AnimationClip& c, const std::string& path, float at, float scale) {
    c.Key(path, Property::ScaleXY,
          {{0, 0, I::Constant}, {at, 0, I::Smooth}, {at + 0.15f, scale * 1.25f, I::Smooth}, {at + 0.3f, scale}});
}

// A panel slides down from above the view over its dimming veil; the pause button goes meanwhile.
void EntrarPanel(AnimationClip& c, const std::string& grupo, float destinoY) {
    c.Key(grupo + "/Velo", Property::ColorA, {{0, 0}, {0.3f, kOpacidadVelo}});
    c.Key(grupo + "/Velo", Property::ColliderEnabled, {{0, 1, I::Constant}});
    c.Key("BotonPausa", Property::Active, {{0, 0, I::Constant}});
    // A game that ends while it is still fading in shows its panel at once.
    c.KeyFloat("Transicion", "Alpha", {{0, 0, I::Constant}});
    c.Key(grupo + "/Panel", Property::PositionY,
          {{0, kFueraDePantalla, I::Smooth}, {0.45f, destinoY - 0.25f, I::Smooth}, {0.6f, destinoY}});
}

// ------------------------------------------------------------------ pause window

ControllerPtr ControladorVentana() {
    auto abriendo = AnimationClip::Make("VentanaAbrir", 0.35f);
    abriendo->Key("Panel", Property::Active, {{0, 1, I::Constant}});
    abriendo->Key("Panel", Property::ScaleXY, {{0, 0.4f, I::Smooth}, {0.22f, 1.06f, I::Smooth}, {0.35f, 1}});
    abriendo->Key("Velo", Property::ColorA, {{0, 0}, {0.25f, kOpacidadVelo}});
    abriendo->Key("Velo", Property::ColliderEnabled, {{0, 1, I::Constant}});
    auto cerrando = AnimationClip::Make("VentanaCerrar", 0.25f);
    cerrando->Key("Panel", Property::ScaleXY, {{0, 1, I::Smooth}, {0.2f, 0.3f}});
    cerrando->Key("Panel", Property::Active, {{0, 1, I::Constant}, {0.2f, 0, I::Constant}});
    cerrando->Key("Velo", Property::ColorA, {{0, kOpacidadVelo}, {0.25f, 0}});
    cerrando->Key("Velo", Property::ColliderEnabled, {{0, 1, I::Constant}, {0.25f, 0, I::Constant}});
    auto cerrada = AnimationClip::Make("VentanaCerrada", 0.1f);
    cerrada->Key("Panel", Property::Active, {{0, 0, I::Constant}});
    cerrada->Key("Velo", Property::ColorA, {{0, 0, I::Constant}});
    cerrada->Key("Velo", Property::ColliderEnabled, {{0, 0, I::Constant}});

    auto c = std::make_shared<AnimatorController>();
    c->Param("Pausa", ParameterType::Bool);
    c->State("Cerrada", cerrada).State("Abriendo", abriendo).State("Cerrando", cerrando);
    c->OnBool("Cerrada", "Pausa", true, "Abriendo");
    c->OnBool("Cerrando", "Pausa", true, "Abriendo");
    c->OnBool("Abriendo", "Pausa", false, "Cerrando");
    c->AfterClip("Cerrando", "Cerrada");
    return c;
}

GameObject& VentanaPausa(Engine& e, const SpriteRef& blanco, const std::string& quitScene) {
    GameObject& ventana = kit::positional::Empty(e, "VentanaPausa");
    auto& anim = ventana.AddComponent<Animator>();
    anim.controller = ControladorVentana();
    // It opens while the game's clock is being stopped, and closes before it runs again.
    anim.updateMode = Animator::UpdateMode::UnscaledTime;
    Transform* raiz = &ventana.transform();

    Velo(e, blanco, raiz);
    GameObject& panel = kit::positional::Sprite(e, "Panel", "panel_pause", {0, 0.2f, 0}, 1.f, raiz, kCapaVentanas, 1);
    Transform* p = &panel.transform();
    Titulo(e, "TituloPausa", "Pausa", {0, 1.9f, 0}, 0.6f, p);
    Boton<BotonPausa>(e, "BotonContinuar", "button_resume", {-1.5f, -0.35f, 0}, 1.5f, p).Pausar = false;
    Boton<BotonAbandonar>(e, "BotonSalir", "button_home", {1.5f, -0.35f, 0}, 1.5f, p)._escena = quitScene;
    Etiqueta(e, "TextoContinuar", "Continuar", {-1.5f, -1.72f, 0}, 0.42f, p, Color::Hex(kit::kOutline), true);
    Etiqueta(e, "TextoSalir", "Salir", {1.5f, -1.72f, 0}, 0.42f, p, Color::Hex(kit::kOutline), true);
    panel.SetActive(false);
    return ventana;
}

// ------------------------------------------------------------------ end panels

GameObject& PanelVictoria(Engine& e, const SpriteRef& blanco, Transform* nivel, const std::string& escena) {
    GameObject& grupo = kit::positional::Empty(e, "BienTotal", {}, nivel);
    Velo(e, blanco, &grupo.transform());
    GameObject& panel = kit::positional::Sprite(e, "Panel", "panel_win", {0, kFueraDePantalla, 0}, 1.f,
                                                &grupo.transform(), kCapaVentanas, 1);
    Transform* p = &panel.transform();
    Titulo(e, "TituloVictoria", "¡Muy bien!", {0, 2.18f, 0}, 0.6f, p);
    const Vec3 huecos[3] = {{-1.5f, 0.85f, 0}, {0, 1.03f, 0}, {1.5f, 0.85f, 0}};
    for (int i = 0; i < 3; ++i)
        kit::positional::Sprite(e, "Estrella" + std::to_string(i + 1), "star", huecos[i], 0.f, p, kCapaVentanas, 3);
    Etiqueta(e, "TextoTiempo", "Tiempo", {-1.05f, -0.56f, 0}, 0.5f, p, Color::Hex(kit::kOutline), true);
    Etiqueta(e, "Minutos", "0", {0.82f, -0.56f, 0}, 0.8f, p).GetComponent<TextMesh>()->anchor = TextAnchor::MiddleRight;
    Etiqueta(e, "DosPuntos", ":", {0.95f, -0.5f, 0}, 0.8f, p);
    Etiqueta(e, "Segundos", "00", {1.08f, -0.56f, 0}, 0.8f, p).GetComponent<TextMesh>()->anchor =
        TextAnchor::MiddleLeft;
    kit::positional::Sprite(e, "IconoEstrella", "star", {-0.6f, -1.72f, 0}, 0.75f, p, kCapaVentanas, 3);
    Etiqueta(e, "NumeroEstrellas", "0", {0.35f, -1.72f, 0}, 0.8f, p);
    auto& boton = Boton<BotonVictoria>(e, "BotonVictoria", "button_play", {0, -3.f, 0}, 0.f, p);
    boton._escena = escena;
    return grupo;
}

GameObject& PanelDerrota(Engine& e, const SpriteRef& blanco, Transform* nivel, const std::string& escena) {
    GameObject& grupo = kit::positional::Empty(e, "PartidaPerdida", {}, nivel);
    Velo(e, blanco, &grupo.transform());
    GameObject& panel = kit::positional::Sprite(e, "Panel", "panel_lose", {0, kFueraDePantalla, 0}, 1.f,
                                                &grupo.transform(), kCapaVentanas, 1);
    Transform* p = &panel.transform();
    Etiqueta(e, "TituloDerrota", "¡Casi!", {0, 0.14f, 0}, 0.8f, p, Color::Hex(kit::kOutline), true);
    for (int i = 0; i < 3; ++i)
        kit::positional::Sprite(e, "Corazon" + std::to_string(i + 1), "life",
                                {-0.9f + 0.9f * static_cast<float>(i), -1.12f, 0}, 0.9f, p, kCapaVentanas, 3);
    kit::positional::Sprite(e, "Tiko", "tiko_wave", {-3.2f, -1.75f, 0}, 0.f, p, kCapaVentanas, 4);
    Boton<BotonVolver>(e, "BotonVolver", "button_home", {0, -3.f, 0}, 0.f, p)._escena = escena;
    return grupo;
}

GameObject& Transicion(Engine& e, Transform* nivel) {
    GameObject& o = kit::positional::Empty(e, "Transicion", {}, nivel);
    auto& f = o.AddComponent<Fundido>();
    f.FadeColor = kColorTransicion;
    f.Alpha = 1.f;  // the level opens out of the colour the previous scene left on screen
    return o;
}

GameObject& BotonPausaNivel(Engine& e, Transform* nivel) {
    auto& b = Boton<BotonPausa>(e, "BotonPausa", "button_pause", kPosBotonPausa, 1.2f, nivel, kCapaHud, 5);
    b.Pausar = true;
    // It keeps its distance to the right edge on every screen shape.
    auto& borde = b.gameObject().AddComponent<AjusteBorde>();
    borde._lado = AjusteBorde::Lado::derecho;
    borde._distancia = 8.f - kPosBotonPausa.x;
    return b.gameObject();
}

}  // namespace

// ------------------------------------------------------------------ level animator

int AddLevelShellStates(AnimatorController& c) {
    for (size_t i = 0; i < c.layers.size(); ++i)
        if (c.layers[i].name == kLevelShellLayer) return static_cast<int>(i);
    // A controller's first layer always exists; it is the game's even when it is still empty.
    const int capa = static_cast<int>(c.layers.size());
    c.layers.push_back({});
    c.layers.back().name = kLevelShellLayer;

    auto entrada = AnimationClip::Make("NivelEntrada", 0.45f);
    entrada->KeyFloat("Transicion", "Alpha", {{0, 1, I::Smooth}, {0.45f, 0}});

    auto victoria = AnimationClip::Make("NivelBienTotal", 1.7f);
    EntrarPanel(*victoria, "BienTotal", 0.45f);
    const char* estrellas[3] = {"BienTotal/Panel/Estrella1", "BienTotal/Panel/Estrella2", "BienTotal/Panel/Estrella3"};
    const float escalas[3] = {0.95f, 1.2f, 0.95f};
    for (int i = 0; i < 3; ++i) {
        const float at = 0.7f + 0.25f * static_cast<float>(i);
        Aparecer(*victoria, estrellas[i], at, escalas[i]);
        victoria->Event(at + 0.05f, "SonarEfecto", EventArg{"Estrella", 1.f, 0});
    }
    Aparecer(*victoria, "BienTotal/Panel/BotonVictoria", 1.35f, 1.3f);

    auto derrota = AnimationClip::Make("NivelPartidaPerdida", 1.2f);
    EntrarPanel(*derrota, "PartidaPerdida", 0.35f);
    Aparecer(*derrota, "PartidaPerdida/Panel/Tiko", 0.55f, 0.9f);
    Aparecer(*derrota, "PartidaPerdida/Panel/BotonVolver", 0.85f, 1.3f);

    auto salida = AnimationClip::Make("NivelIrAEscena", 0.8f);
    salida->KeyFloat("Transicion", "Alpha", {{0, 0, I::Smooth}, {0.8f, 1}});

    c.Param("BienTotal", ParameterType::Trigger);
    c.Param("PartidaPerdida", ParameterType::Trigger);
    c.Param("IrAEscena", ParameterType::Trigger);
    c.Param("Terminado", ParameterType::Bool);
    c.State("Entrada", entrada, capa)
        .State("BienTotal", victoria, capa)
        .State("PartidaPerdida", derrota, capa)
        .State("IrAEscena", salida, capa)
        .Default("Entrada", capa);
    c.OnTrigger("BienTotal", "BienTotal", capa);
    c.OnTrigger("PartidaPerdida", "PartidaPerdida", capa);
    c.OnTrigger("IrAEscena", "IrAEscena", capa);
    return capa;
}

LevelShellParts BuildLevelShell(Engine& e, GameObject& managerObject, const LevelShellOptions& options) {
    LevelShellParts parts;
    auto* anim = managerObject.GetComponent<Animator>();
    if (!anim) anim = &managerObject.AddComponent<Animator>();
    auto controlador = anim->controller ? std::make_shared<AnimatorController>(*anim->controller)
                                        : std::make_shared<AnimatorController>();
    AddLevelShellStates(*controlador);
    anim->controller = controlador;

    parts.input = e.FindObjectOfType<InputManager>(true);
    if (!parts.input) parts.input = &kit::positional::Empty(e, "InputManager").AddComponent<InputManager>();

    const SpriteRef blanco = SpriteBlanco(e);
    Transform* nivel = &managerObject.transform();
    parts.pauseButton = &BotonPausaNivel(e, nivel);
    if (options.lives) {
        parts.lives = &BuildLives(e, kPosVidas, nivel);
        // The lives keep their distance to the left edge on every screen shape.
        auto& borde = parts.lives->AddComponent<AjusteBorde>();
        borde._lado = AjusteBorde::Lado::izquierdo;
        borde._distancia = kPosVidas.x + 8.f;
    }
    parts.pauseWindow = &VentanaPausa(e, blanco, options.quitScene);
    parts.victoryPanel = &PanelVictoria(e, blanco, nivel, options.victoryScene);
    parts.lostPanel = &PanelDerrota(e, blanco, nivel, options.lostScene);
    parts.transition = &Transicion(e, nivel);
    return parts;
}

// ------------------------------------------------------------------ lives and result

GameObject& BuildLives(Engine& e, Vec3 position, Transform* parent) {
    GameObject& grupo = kit::positional::Empty(e, "Vidas", position, parent);
    auto& vidas = grupo.AddComponent<Vidas>();
    for (int i = 0; i < 3; ++i) {
        GameObject& icono =
            kit::positional::Sprite(e, "Vida" + std::to_string(i + 1), "life", {0.95f * static_cast<float>(i), 0, 0},
                                    1.1f, &grupo.transform(), kCapaHud, 4);
        vidas._vidas.push_back(&icono.AddComponent<Vida>());
    }
    return grupo;
}

GameObject& BuildResultDisplay(Engine& e, Vec3 position, Transform* parent) {
    GameObject& o = kit::positional::Empty(e, "MuestraResultado", position, parent);
    o.transform().SetLocalScale({0, 0, 1});
    GameObject& texto =
        kit::positional::Label(e, "Texto", "", {0, 0, 0}, 1.1f, &o.transform(), Color::White(), "FX", 10);
    auto* t = texto.GetComponent<TextMesh>();
    t->outlineColor = Color::Hex(kit::kOutline);
    t->outlineWidth = 0.08f;
    kit::positional::Sprite(e, "Tick", "tick", {0, 1.25f, 0}, 1.f, &o.transform(), "FX", 11);

    auto oculto = AnimationClip::Make("ResultadoOculto", 0.1f);
    oculto->Key("", Property::ScaleXY, {{0, 0, I::Constant}});
    auto aparece = AnimationClip::Make("ResultadoAparece", 0.3f);
    aparece->Key("", Property::ScaleXY, {{0, 0, I::Smooth}, {0.18f, 1.15f, I::Smooth}, {0.3f, 1}});
    auto desaparece = AnimationClip::Make("ResultadoDesaparece", 0.2f);
    desaparece->Key("", Property::ScaleXY, {{0, 1, I::Smooth}, {0.2f, 0}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Visible", ParameterType::Bool);
    c->State("Oculto", oculto).State("Aparece", aparece).State("Desaparece", desaparece);
    c->OnBool("Oculto", "Visible", true, "Aparece");
    c->OnBool("Desaparece", "Visible", true, "Aparece");
    c->OnBool("Aparece", "Visible", false, "Desaparece");
    c->AfterClip("Desaparece", "Oculto");
    o.AddComponent<Animator>().controller = c;
    o.AddComponent<MuestraResultado>();
    return o;
}

}  // namespace tiko
