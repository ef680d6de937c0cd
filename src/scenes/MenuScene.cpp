#include "scenes/MenuScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "core/InputManager.h"
#include "core/Localizator.h"
#include "core/TextosJuego.h"
#include "menu/AjusteAnchoEscenario.h"
#include "menu/Boton.h"
#include "menu/BotonEntrada.h"
#include "menu/BotonIdioma.h"
#include "menu/IndicadorEscena.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/MenuManager.h"
#include "menu/Parallax.h"
#include "menu/StageAlignment.h"
#include "menu/StageManager.h"
#include "menu/TouchCamera.h"
#include "menu/Zoom.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/ContadorEstrellas.h"
#include "rewards/EstrellaEntregada.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

// The skies stop where the grounds' solid part begins (2.2 units below the centre): drawing sky that the
// ground covers anyway would cost a blend of a third of the screen every frame.
constexpr float kCieloAlto = 6.7f / 9.f;
constexpr float kCieloY = (4.5f - 2.2f) * 0.5f;

// Stage 0 opens with counting; each stage keeps to its theme where the games follow one, and the later
// stages bring the games that ask more (turning tiles, the metronome, shapes in colour).
const std::array<JuegoEscenario, 15> kJuegosMenu{{
    {0, 0, "Minijuego2", 0, "menu_game_contar"},
    {1, 0, "Minijuego3", 0, "menu_game_globos"},
    {2, 0, "Minijuego5", 0, "menu_game_reloj"},
    {3, 1, "Minijuego2", 1, "menu_game_contar"},
    {4, 1, "Minijuego4", 1, "menu_game_puzzle"},
    {5, 1, "Minijuego3", 1, "menu_game_globos"},
    {6, 2, "Minijuego2", 2, "menu_game_contar"},
    {7, 2, "Minijuego6", 2, "menu_game_memory"},
    {8, 2, "Minijuego4", 2, "menu_game_puzzle"},
    {9, 3, "Minijuego1", 0, "menu_game_rompecabezas"},
    {10, 3, "Minijuego5", 1, "menu_game_metronomo"},
    {11, 3, "Minijuego6", 1, "menu_game_memory"},
    {12, 4, "Minijuego4", 0, "menu_game_puzzle"},
    {13, 4, "Minijuego1", 2, "menu_game_rompecabezas"},
    {14, 4, "Minijuego3", 0, "menu_game_globos"},
}};

namespace {

constexpr float kPrincipal = MenuManager::kPosicionPrincipal;
const Color kBlanco = Color::White();

struct Escenario {
    const char* nombre;  // picture names: stage_<nombre>_sky, stage_<nombre>_ground
    const char* titulo;  // string-table key
    bool nubes;
};
constexpr Escenario kEscenarios[] = {
    {"prado", "El prado", true}, {"pueblo", "El pueblo", true},           {"huerto", "El huerto", true},
    {"playa", "La playa", true}, {"noche", "La noche estrellada", false},
};

struct Idioma {
    const char* codigo;
    const char* nombre;  // the language's own name
    bool asia;
};
constexpr Idioma kIdiomas[] = {
    {"es", "Español", false}, {"en", "English", false},   {"fr", "Français", false}, {"it", "Italiano", false},
    {"de", "Deutsch", false}, {"pt", "Português", false}, {"ru", "Русский", false},  {"sv", "Svenska", false},
    {"no", "Norsk", false},   {"da", "Dansk", false},     {"fi", "Suomi", false},    {"cs", "简体中文", true},
    {"ct", "繁體中文", true}, {"ko", "한국어", true},
};

// A button of the menu on the buttons' layer, sending one entry.
GameObject& BotonMenu(Engine& e, const std::string& nombre, const std::string& entrada, const std::string& dibujo,
                      Vec3 pos, float escala, Transform* padre, float radio = 0.7f, const std::string& capa = "UI",
                      int orden = 5) {
    GameObject& o = kit::positional::Sprite(e, nombre, dibujo, pos, escala, padre, capa, orden);
    o.SetLayer(Capas::Botones);
    o.AddComponent<BotonEntrada>().Entrada = entrada;
    kit::positional::CircleArea(o, radio);
    return o;
}

GameObject& Texto(Engine& e, const std::string& nombre, const std::string& clave, Vec3 pos, float tamano,
                  Transform* padre, const std::string& capa, int orden, Color color = Color::Hex(kit::kOutline),
                  bool traducir = true) {
    GameObject& o = kit::positional::Label(e, nombre, clave, pos, tamano, padre, color, capa, orden);
    if (traducir) o.AddComponent<Localizator>();
    return o;
}

// Light text on strong colour keeps an outline.
void Contorno(GameObject& o, float ancho = 0.05f) {
    auto* t = o.GetComponent<TextMesh>();
    t->outlineColor = Color::Hex(kit::kOutline);
    t->outlineWidth = ancho;
}

// A panel that pops open and shrinks away; a closed panel is switched off, so nothing on it can be tapped.
void ClipsEmergente(AnimatorController& c, const std::string& ruta, const char* oculto, const char* abierto,
                    const char* cerrado) {
    auto quieto = AnimationClip::Make(oculto, 0.1f);
    quieto->Key(ruta, Property::Active, {{0, 0, Interpolation::Constant}});
    quieto->Key(ruta, Property::ScaleXY, {{0, 0}});
    auto abrir = AnimationClip::Make(abierto, 0.4f);
    abrir->Key(ruta, Property::Active, {{0, 1, Interpolation::Constant}});
    abrir->Key(ruta, Property::ScaleXY,
               {{0, 0.2f, Interpolation::Smooth}, {0.25f, 1.05f, Interpolation::Smooth}, {0.4f, 1}});
    auto cerrar = AnimationClip::Make(cerrado, 0.25f);
    cerrar->Key(ruta, Property::Active, {{0, 1, Interpolation::Constant}, {0.25f, 0, Interpolation::Constant}});
    cerrar->Key(ruta, Property::ScaleXY, {{0, 1, Interpolation::Smooth}, {0.25f, 0}});
    c.State(oculto, quieto).State(abierto, abrir).State(cerrado, cerrar).Default(oculto);
}

void ClipsPanel(AnimatorController& c, const std::string& ruta) {
    ClipsEmergente(c, ruta, "Oculto", "Abierto", "Cerrado");
}

// ---- the main screen

void PantallaPrincipal(Engine& e, Transform* raiz, MenuManager& menu) {
    GameObject& pantalla = kit::positional::Empty(e, "PantallaPrincipal", {kPrincipal, 0, 0}, raiz);
    Transform* p = &pantalla.transform();

    // Sky strips are widened by repeating them, not by stretching one strip over the screen.
    GameObject& cieloPrincipal =
        kit::positional::Sprite(e, "CieloPrincipal", "stage_prado_sky", {0, kCieloY, 5}, 1.f, p, "Fondo", 0);
    cieloPrincipal.transform().SetLocalScale({30, kCieloAlto, 1});
    cieloPrincipal.GetComponent<SpriteRenderer>()->drawMode = SpriteRenderer::DrawMode::Repeat;
    kit::positional::Sprite(e, "NubePrincipal1", "menu_cloud", {-5.2f, 3.1f, 4}, 1.f, p, "Fondo", 1);
    kit::positional::Sprite(e, "NubePrincipal2", "menu_cloud", {5.0f, 1.9f, 4}, 0.8f, p, "Fondo", 1);
    kit::positional::Sprite(e, "SueloPrincipal", "menu_main_ground", {0, -1.5f, 3}, 1.f, p, "Fondo", 2);
    kit::positional::Sprite(e, "Titulo", "menu_title", {0.2f, 2.75f, 0}, 1.05f, p, "Default", 0);

    // Tiko bobs gently and now and then laughs.
    GameObject& tiko = kit::positional::Sprite(e, "Tiko", "tiko_neutral", {-3.4f, -1.1f, 0}, 1.3f, p, "Juego", 0);
    auto respirar = AnimationClip::Make("Neutro", 4.f, true);
    respirar->Key("", Property::PositionY,
                  {{0, -1.1f, Interpolation::Smooth},
                   {1.f, -0.95f, Interpolation::Smooth},
                   {2.f, -1.1f, Interpolation::Smooth},
                   {3.f, -0.95f, Interpolation::Smooth},
                   {4.f, -1.1f}});
    respirar->KeySprites("", {{0, e.assets().GetSprite("tiko_neutral")},
                              {2.9f, e.assets().GetSprite("tiko_laugh")},
                              {3.8f, e.assets().GetSprite("tiko_neutral")}});
    auto tikoAnim = std::make_shared<AnimatorController>();
    tikoAnim->State("Neutro", respirar);
    tiko.AddComponent<Animator>().controller = tikoAnim;

    // The play button breathes to invite a tap.
    GameObject& play = kit::positional::Empty(e, "BotonPlay", {3.0f, -0.5f, 0}, p);
    play.SetLayer(Capas::Botones);
    play.AddComponent<BotonEntrada>().Entrada = "Play";
    kit::positional::CircleArea(play, 1.15f);
    GameObject& dibujoPlay =
        kit::positional::Sprite(e, "DibujoPlay", "button_play", {}, 1.65f, &play.transform(), "UI", 5);
    auto latido = AnimationClip::Make("Latido", 1.6f, true);
    latido->Key("", Property::ScaleXY,
                {{0, 1.65f, Interpolation::Smooth}, {0.8f, 1.78f, Interpolation::Smooth}, {1.6f, 1.65f}});
    auto latidoAnim = std::make_shared<AnimatorController>();
    latidoAnim->State("Latido", latido);
    dibujoPlay.AddComponent<Animator>().controller = latidoAnim;

    // The level button, with one, two or three stars for the level.
    GameObject& nivel =
        kit::positional::Sprite(e, "BotonNivel", "menu_level_button", {3.0f, -3.0f, 0}, 1.05f, p, "UI", 5);
    menu.BotonNivel = &nivel;
    nivel.SetLayer(Capas::Botones);
    nivel.AddComponent<BotonEntrada>().Entrada = "cambiarNivel";
    kit::positional::BoxArea(nivel, {4.f, 1.4f});
    Texto(e, "IndicadorNivel", TextosJuego::Basico, {0.2f, 0.02f, 0}, 0.4f, &nivel.transform(), "UI", 8);
    const char* estrellas[] = {"★", "★★", "★★★"};
    const char* etiquetas[] = {"ElementosBasicos", "ElementosIntermedios", "ElementosDificiles"};
    for (int i = 0; i < 3; ++i) {
        GameObject& pips =
            kit::positional::Label(e, std::string("EstrellasNivel") + std::to_string(i), estrellas[i], {0.35f, 0.9f, 0},
                                   0.5f, &nivel.transform(), Color::Hex("#ffc300"), "UI", 8);
        pips.SetTag(etiquetas[i]);
        Contorno(pips, 0.04f);
    }

    // Settings, top left; its panel opens over the main screen.
    GameObject& config = BotonMenu(e, "BotonConfig", "config", "button_settings", {-6.75f, 3.45f, 0}, 1.f, p);
    auto configAnim = std::make_shared<AnimatorController>();
    ClipsPanel(*configAnim, "PanelConfig");
    configAnim->Param("Cambiar", ParameterType::Trigger);
    for (const char* desde : {"Oculto", "Cerrado"})
        configAnim->Transition({desde, "Abierto", {{"Cambiar", ConditionMode::If, 0}}});
    configAnim->Transition({"Abierto", "Cerrado", {{"Cambiar", ConditionMode::If, 0}}});
    config.AddComponent<Animator>().controller = configAnim;
    GameObject& panelConfig = kit::positional::Empty(e, "PanelConfig", {6.75f, -3.85f, 0}, &config.transform());
    panelConfig.transform().SetLocalScale({0, 0, 1});
    Transform* pc = &panelConfig.transform();
    kit::positional::Sprite(e, "FondoConfig", "menu_panel_settings", {}, 1.f, pc, "UI", 20);
    kit::positional::Sprite(e, "IconoConfig", "button_settings", {0, 2.55f, 0}, 0.6f, pc, "UI", 22);
    GameObject& audio =
        BotonMenu(e, "BotonAudio", "audio-config", "button_sound_on", {-2.7f, 0.35f, 0}, 1.15f, pc, 0.7f, "UI", 22);
    GameObject& textoAudio =
        Texto(e, "TextoAudio", TextosJuego::AudioActivado, {-2.7f, -1.45f, 0}, 0.42f, pc, "UI", 23);
    textoAudio.GetComponent<TextMesh>()->maxWidth = 2.5f;
    BotonMenu(e, "BotonCreditos", "creditos-config", "button_credits", {0, 0.35f, 0}, 1.15f, pc, 0.7f, "UI", 22);
    Texto(e, "TextoCreditos", TextosJuego::Creditos, {0, -1.3f, 0}, 0.42f, pc, "UI", 23)
        .GetComponent<TextMesh>()
        ->maxWidth = 2.5f;
    BotonMenu(e, "BotonMasJuegos", "masJuegos-config", "menu_button_more_games", {2.7f, 0.35f, 0}, 1.15f, pc, 0.7f,
              "UI", 22);
    Texto(e, "TextoMasJuegos", TextosJuego::MasJuegos, {2.7f, -1.3f, 0}, 0.42f, pc, "UI", 23)
        .GetComponent<TextMesh>()
        ->maxWidth = 2.5f;
    BotonMenu(e, "CerrarConfig", "atras-config", "button_back", {3.75f, 2.45f, 0}, 0.95f, pc, 0.7f, "UI", 24);

    // Language, top right: the button shows the flag of the language in use.
    GameObject& idioma = kit::positional::Sprite(e, "BotonIdioma", "flag_es", {6.6f, 3.5f, 0}, 1.f, p, "UI", 5);
    idioma.SetLayer(Capas::Botones);
    idioma.AddComponent<BotonEntrada>().Entrada = "idioma";
    kit::positional::BoxArea(idioma, {1.75f, 1.3f});
    auto idiomaAnim = std::make_shared<AnimatorController>();
    ClipsPanel(*idiomaAnim, "PanelIdiomas");
    idiomaAnim->OnBool("Oculto", "Mostrando", true, "Abierto");
    idiomaAnim->OnBool("Cerrado", "Mostrando", true, "Abierto");
    idiomaAnim->OnBool("Abierto", "Mostrando", false, "Cerrado");
    idioma.AddComponent<Animator>().controller = idiomaAnim;
    GameObject& panelIdiomas = kit::positional::Empty(e, "PanelIdiomas", {-6.6f, -3.9f, 0}, &idioma.transform());
    panelIdiomas.transform().SetLocalScale({0, 0, 1});
    Transform* pi = &panelIdiomas.transform();
    kit::positional::Sprite(e, "FondoIdiomas", "menu_panel_languages", {}, 1.f, pi, "UI", 20);
    Contorno(Texto(e, "TituloIdiomas", TextosJuego::Idioma, {0, 2.7f, 0}, 0.6f, pi, "UI", 23, kBlanco));
    BotonMenu(e, "CerrarIdiomas", "idioma", "button_back", {6.2f, 2.65f, 0}, 0.95f, pi, 0.7f, "UI", 24);
    auto asia = e.assets().GetFont("asia");
    for (size_t i = 0; i < std::size(kIdiomas); ++i) {
        const Idioma& id = kIdiomas[i];
        const float x = -5.7f + 1.9f * static_cast<float>(i % 7);
        const float y = i < 7 ? 0.95f : -1.55f;
        GameObject& bandera = kit::positional::Sprite(e, std::string("Bandera_") + id.codigo,
                                                      std::string("flag_") + id.codigo, {x, y, 0}, 1.f, pi, "UI", 22);
        bandera.SetLayer(Capas::Botones);
        bandera.AddComponent<BotonIdioma>().Idioma = id.codigo;
        kit::positional::BoxArea(bandera, {1.8f, 1.9f}, {0, -0.3f});
        GameObject& nombre = kit::positional::Label(e, std::string("NombreIdioma_") + id.codigo, id.nombre,
                                                    {x, y - 0.9f, 0}, 0.3f, pi, Color::Hex(kit::kOutline), "UI", 23);
        if (id.asia && asia) nombre.GetComponent<TextMesh>()->font = asia;
    }

    menu._spriteAudio = audio.GetComponent<SpriteRenderer>();
    menu._textoAudio = textoAudio.GetComponent<TextMesh>();
}

// ---- the age keypad

void PantallaEdad(Engine& e, Transform* raiz, MenuManager& menu) {
    GameObject& pantalla = kit::positional::Empty(e, "PantallaSeleccionaEdad", {kPrincipal, 0, 0}, raiz);
    auto c = std::make_shared<AnimatorController>();
    ClipsEmergente(*c, "ContenidoEdad", "Oculta", "Aparecer", "Ocultar");
    c->OnTrigger("AparecerPantallaEdad", "Aparecer").OnTrigger("OcultarPantallaEdad", "Ocultar");
    pantalla.AddComponent<Animator>().controller = c;

    GameObject& contenido = kit::positional::Empty(e, "ContenidoEdad", {0, -0.2f, 0}, &pantalla.transform());
    contenido.transform().SetLocalScale({0, 0, 1});
    Transform* k = &contenido.transform();
    kit::positional::Sprite(e, "FondoEdad", "menu_panel_age", {}, 1.f, k, "UI", 30);
    Contorno(Texto(e, "TituloEdad", TextosJuego::CuantosAnos, {0, 3.45f, 0}, 0.62f, k, "UI", 33, kBlanco));

    // The display, the cursor and the play key on the left.
    kit::positional::Sprite(e, "PantallaNumero", "menu_display", {-3.3f, 1.2f, 0}, 1.f, k, "UI", 32);
    kit::positional::Label(e, "TextoNumeroAnos", "", {-3.3f, 1.2f, 0}, 1.5f, k, Color::Hex(kit::kOutline), "UI", 34);
    GameObject& cursor =
        kit::positional::Sprite(e, "IndicadorParpadeante", "menu_cursor", {-3.3f, 1.2f, 0}, 1.f, k, "UI", 34);
    auto parpadeo = AnimationClip::Make("Parpadeo", 1.f, true);
    parpadeo->Key("", Property::ColorA,
                  {{0, 1, Interpolation::Smooth}, {0.5f, 0.15f, Interpolation::Smooth}, {1.f, 1}});
    auto parpadeoAnim = std::make_shared<AnimatorController>();
    parpadeoAnim->State("Parpadeo", parpadeo);
    cursor.AddComponent<Animator>().controller = parpadeoAnim;

    GameObject& playEdad = kit::positional::Empty(e, "BotonPlayEdad", {-3.3f, -1.15f, 0}, k);
    playEdad.SetLayer(Capas::Botones);
    playEdad.AddComponent<BotonEntrada>().Entrada = "PlayEdad";
    kit::positional::CircleArea(playEdad, 0.85f).SetEnabled(false);
    kit::positional::Sprite(e, "BotonPlayEdadSprite", "button_play", {}, 1.25f, &playEdad.transform(), "UI", 34)
        .GetComponent<SpriteRenderer>()
        ->SetEnabled(false);

    // The three levels with the ages they are for; the chosen one is marked.
    struct Nivel {
        const char* clave;
        const char* edades;
        float x;
        GameObject** marca;
        const char* nombreMarca;
    };
    const Nivel niveles[] = {
        {TextosJuego::Basico, "3-5", -5.4f, &menu.SeleccionadoBasico, "SeleccionadoBasico"},
        {TextosJuego::Intermedio, "6-7", -3.3f, &menu.SeleccionadoIntermedio, "SeleccionadoIntermedio"},
        {TextosJuego::Dificil, "8+", -1.2f, &menu.SeleccionadoDificil, "SeleccionadoDificil"},
    };
    for (const Nivel& n : niveles) {
        GameObject& marca =
            kit::positional::Sprite(e, n.nombreMarca, "menu_level_marker", {n.x, -3.05f, 0}, 0.68f, k, "UI", 32);
        *n.marca = &marca;
        Texto(e, std::string("Etiqueta") + n.nombreMarca, n.clave, {n.x, -3.05f, 0}, 0.34f, k, "UI", 34);
        kit::positional::Label(e, std::string("Edades") + n.nombreMarca, n.edades, {n.x, -2.45f, 0}, 0.3f, k,
                               Color::Hex("#5c677d"), "UI", 34);
    }

    // The keypad on the right: 1 to 9, then clear and 0.
    const float columnas[] = {1.75f, 3.2f, 4.65f};
    const float filas[] = {2.05f, 0.6f, -0.85f, -2.3f};
    for (int d = 0; d <= 9; ++d) {
        const int indice = d == 0 ? 10 : d - 1;
        const Vec3 pos{columnas[indice % 3], filas[indice / 3], 0};
        GameObject& tecla = kit::positional::Sprite(e, "Tecla" + std::to_string(d), "menu_key", pos, 1.f, k, "UI", 32);
        tecla.SetLayer(Capas::Botones);
        tecla.AddComponent<BotonEntrada>().Entrada = "Edad" + std::to_string(d);
        kit::positional::BoxArea(tecla, {1.3f, 1.3f});
        kit::positional::Label(e, "Digito" + std::to_string(d), std::to_string(d), {0, 0.04f, 0}, 0.85f,
                               &tecla.transform(), Color::Hex(kit::kOutline), "UI", 34);
    }
    GameObject& borrar =
        kit::positional::Sprite(e, "TeclaBorrar", "menu_key_clear", {columnas[0], filas[3], 0}, 1.f, k, "UI", 32);
    borrar.SetLayer(Capas::Botones);
    borrar.AddComponent<BotonEntrada>().Entrada = "EdadBorrar";
    kit::positional::BoxArea(borrar, {1.3f, 1.3f});

    // The back key, for a visit from the level button only.
    GameObject& atras =
        BotonMenu(e, "BotonAtrasEdad", "AtrasEdad", "button_back", {-5.6f, 3.45f, 0}, 0.95f, k, 0.7f, "UI", 35);
    atras.GetComponent<SpriteRenderer>()->SetEnabled(false);
    atras.GetComponent<CircleCollider2D>()->SetEnabled(false);
}

// ---- the stages

void Escenarios(Engine& e, Transform* raiz) {
    GameObject& grupo = kit::positional::Empty(e, "Escenarios", {}, raiz);
    for (int s = 0; s < static_cast<int>(std::size(kEscenarios)); ++s) {
        const Escenario& esc = kEscenarios[s];
        // Drawn for a 16-unit view: the stage object stands at the view's right edge, its view centre 8 to its left.
        GameObject& stage = kit::positional::Empty(e, "Stage" + std::to_string(s),
                                                   {28.f + 24.f * static_cast<float>(s), 0, 0}, &grupo.transform());
        stage.AddComponent<StageManager>().stageNumber = s;
        Transform* st = &stage.transform();
        auto alinear = [](GameObject& o) -> GameObject& {
            o.AddComponent<StageAlignment>();
            return o;
        };
        // The sky and the ground span the stage and the gap: neighbours meet edge to edge.
        GameObject& cielo = alinear(kit::positional::Sprite(e, "Cielo", std::string("stage_") + esc.nombre + "_sky",
                                                            {-8, kCieloY, 5}, 1.f, st, "Fondo", 0));
        cielo.transform().SetLocalScale({AjusteAnchoEscenario::kAnchoDibujado, kCieloAlto, 1});
        cielo.GetComponent<SpriteRenderer>()->drawMode = SpriteRenderer::DrawMode::Repeat;
        cielo.AddComponent<AjusteAnchoEscenario>();
        if (esc.nubes) {
            alinear(kit::positional::Sprite(e, "Nube1", "menu_cloud", {-13.2f, 2.2f, 4}, 0.9f, st, "Fondo", 1));
            alinear(kit::positional::Sprite(e, "Nube2", "menu_cloud", {-3.0f, 1.9f, 4}, 0.7f, st, "Fondo", 1));
        } else {
            alinear(kit::positional::Sprite(e, "Estrellas", "stage_noche_stars", {-8, 2.3f, 4}, 1.f, st, "Fondo", 1))
                .AddComponent<AjusteAnchoEscenario>();
        }
        alinear(kit::positional::Sprite(e, "Suelo", std::string("stage_") + esc.nombre + "_ground", {-8, -1.5f, 3}, 1.f,
                                        st, "Fondo", 2))
            .AddComponent<AjusteAnchoEscenario>();

        for (const JuegoEscenario& j : kJuegosMenu) {
            if (j.escenario != s) continue;
            const int enStage = j.orden - 3 * s;
            const std::string n = std::to_string(j.orden);
            GameObject& boton = alinear(kit::positional::Empty(
                e, "BotonJuego" + n, {-12.5f + 4.5f * static_cast<float>(enStage), -0.7f, 0}, st));
            boton.SetLayer(Capas::Botones);
            Boton& b = boton.AddComponent<Boton>();
            b.Immediate = false;  // a drag that starts on a game is a drag of the world, not a tap
            b.Entrada = j.entrada;
            b.Escenario = s;
            b.Tematica = j.tematica;
            b.activationOrder = j.orden;
            kit::positional::CircleArea(boton, 1.2f);
            GameObject& halo = kit::positional::Sprite(e, "Halo", "menu_halo", {}, 1.f, &boton.transform(), "Juego", 0);
            halo.SetActive(false);
            kit::positional::Sprite(e, "Dibujo", j.dibujo, {}, 1.f, &boton.transform(), "Juego", 1);
            b.candado = &kit::positional::Sprite(e, "Candado" + n, "padlock", {0.8f, -0.75f, 0}, 0.95f,
                                                 &boton.transform(), "Juego", 3);

            auto quieto = AnimationClip::Make("Quieto", 0.1f);
            quieto->Key("Dibujo", Property::ScaleXY, {{0, 1}});
            auto elegido = AnimationClip::Make("Elegido", 1.4f, true);
            elegido->Key("Halo", Property::Active, {{0, 1, Interpolation::Constant}});
            elegido->Key("Halo", Property::ScaleXY,
                         {{0, 0.9f, Interpolation::Smooth}, {0.7f, 1.08f, Interpolation::Smooth}, {1.4f, 0.9f}});
            elegido->Key("Dibujo", Property::ScaleXY,
                         {{0, 1, Interpolation::Smooth}, {0.7f, 1.08f, Interpolation::Smooth}, {1.4f, 1}});
            auto anim = std::make_shared<AnimatorController>();
            anim->State("Quieto", quieto).State("Elegido", elegido).OnTrigger("Elegido", "Elegido");
            boton.AddComponent<Animator>().controller = anim;
        }
    }

    // The arrows over the next game, hidden until they are needed.
    GameObject& indicador = kit::positional::Empty(e, "IndicadorUltimoJuego", {0, -30, 0}, raiz);
    indicador.AddComponent<IndicadorUltimoJuego>();
    GameObject& flecha = kit::positional::Sprite(e, "FlechaUltimoJuego", "menu_arrow_down", {0, 1.9f, 0}, 1.f,
                                                 &indicador.transform(), "Juego", 10);
    flecha.GetComponent<SpriteRenderer>()->SetEnabled(false);
    auto bote = AnimationClip::Make("Bote", 0.9f, true);
    bote->Key("FlechaUltimoJuego", Property::PositionY,
              {{0, 1.9f, Interpolation::Smooth}, {0.45f, 2.35f, Interpolation::Smooth}, {0.9f, 1.9f}});
    auto boteAnim = std::make_shared<AnimatorController>();
    boteAnim->State("Bote", bote);
    auto& animFlecha = indicador.AddComponent<Animator>();
    animFlecha.controller = boteAnim;
    animFlecha.SetEnabled(false);
}

// ---- the controls of the stages, the star counter and the transition, all on the camera

void ControlesEscenarios(Engine& e, Transform* camara, MenuManager& menu) {
    GameObject& hud = kit::positional::Empty(e, "HUDStages", {0, 0, 10}, camara);
    menu.HUDStages = &hud;
    Transform* h = &hud.transform();
    BotonMenu(e, "BotonAtras", "atras", "button_home", {-7.0f, 3.55f, 0}, 1.f, h);
    // The arrows act on the release, after the camera's own snap of that touch.
    for (GameObject* flecha :
         {&BotonMenu(e, "FlechaIzquierda", "flecha-izquierda", "button_arrow_left", {-7.05f, -0.6f, 0}, 1.f, h),
          &BotonMenu(e, "FlechaDerecha", "flecha-derecha", "button_arrow_right", {7.05f, -0.6f, 0}, 1.f, h)})
        flecha->GetComponent<BotonEntrada>()->Immediate = false;
    BotonMenu(e, "BotonColeccion", "Coleccion", "button_album", {-7.0f, -3.55f, 0}, 1.f, h);

    // Stage title and lights.
    GameObject& indicador = kit::positional::Empty(e, "IndicadorEscena", {0, 3.45f, 0}, h);
    IndicadorEscena& ie = indicador.AddComponent<IndicadorEscena>();
    GameObject& pivote = kit::positional::Empty(e, "PivoteEscena", {}, &indicador.transform());
    ie.pivoteElementos = &pivote;
    kit::positional::Sprite(e, "PlacaEscena", "menu_title_plate", {0, 0.15f, 0}, 1.1f, &pivote.transform(), "UI", 3);
    ie.stageTitle =
        Texto(e, "TituloEscenario", kEscenarios[0].titulo, {0, 0.17f, 0}, 0.44f, &pivote.transform(), "UI", 6)
            .GetComponent<Localizator>();
    for (int i = 0; i < static_cast<int>(std::size(kEscenarios)); ++i) {
        const Vec3 pos{-1.2f + 0.6f * static_cast<float>(i), -0.75f, 0};
        kit::positional::Sprite(e, "LuzApagada" + std::to_string(i), "menu_light_off", pos, 1.f, &pivote.transform(),
                                "UI", 4);
        GameObject& luz = kit::positional::Sprite(e, "Luz" + std::to_string(i), "menu_light_on", pos, 1.f,
                                                  &pivote.transform(), "UI", 5);
        ie.luces.push_back(luz.GetComponent<SpriteRenderer>());
        ie.stageNames.push_back(kEscenarios[i].titulo);
    }
    menu.indicadorEscena = &ie;

    // The star counter: the frame, its number, the stars that fly in and the burst when the count starts.
    GameObject& marco = kit::positional::Sprite(e, "MarcoEstrellas", "star_frame", {6.1f, 3.55f, 0}, 0.95f, h, "UI", 3);
    ContadorEstrellas& contador = marco.AddComponent<ContadorEstrellas>();
    GameObject& numero = kit::positional::Label(e, "TextoNumeroEstrellas", "0", {0.45f, 0.02f, 0}, 0.8f,
                                                &marco.transform(), Color::Hex(kit::kOutline), "UI", 6);
    contador.TextoNumeroEstrellas = numero.GetComponent<TextMesh>();
    GameObject& celebracion = kit::positional::Empty(e, "Celebracion", {0, 0, 0}, &marco.transform());
    auto& fx = celebracion.AddComponent<ParticleSystem>();
    fx.settings.duration = 0.6f;
    fx.settings.bursts = {{0, 24}};
    fx.settings.lifetimeMin = 0.5f;
    fx.settings.lifetimeMax = 0.9f;
    fx.settings.speedMin = 2.5f;
    fx.settings.speedMax = 4.5f;
    fx.settings.sizeMin = 0.18f;
    fx.settings.sizeMax = 0.34f;
    fx.settings.spreadDegrees = 360;
    fx.settings.gravity = 3;
    fx.settings.sprites = {e.assets().GetSprite("star")};
    fx.settings.colors = {Color::White(), Color::Hex("#ffe08a"), Color::Hex("#ffd60a")};
    contador.Celebracion = &fx;
    for (int i = 0; i < 8; ++i) {
        GameObject& estrella = kit::positional::Sprite(e, "EstrellaEntregada" + std::to_string(i), "star", {0, 0, 0},
                                                       0.75f, &marco.transform(), "FX", 2);
        estrella.GetComponent<SpriteRenderer>()->SetEnabled(false);
        EstrellaEntregada& ee = estrella.AddComponent<EstrellaEntregada>();
        GameObject& chispas = kit::positional::Empty(e, "Chispas" + std::to_string(i), {}, &estrella.transform());
        auto& ps = chispas.AddComponent<ParticleSystem>();
        ps.settings.duration = 0.3f;
        ps.settings.bursts = {{0, 8}};
        ps.settings.lifetimeMin = 0.3f;
        ps.settings.lifetimeMax = 0.5f;
        ps.settings.speedMin = 1.5f;
        ps.settings.speedMax = 3.f;
        ps.settings.sizeMin = 0.12f;
        ps.settings.sizeMax = 0.22f;
        ps.settings.spreadDegrees = 360;
        ps.settings.gravity = 0;
        ps.settings.colors = {Color::Hex("#fff3b0"), Color::Hex("#ffc300")};
        ee.ParticulasLlegada = &ps;
    }
}

void Transicion(Engine& e, Transform* camara, MenuManager& menu) {
    GameObject& transicion = kit::positional::Empty(e, "Transicion", {0, 0, 10}, camara);
    // The clouds start closed over the screen; the first animation of the menu opens them.
    GameObject& nubes = kit::positional::Empty(e, "Nubes", {0, 0, 0}, &transicion.transform());
    kit::positional::Sprite(e, "Nube", "menu_transition_cloud", {}, 2.f, &nubes.transform(), "Encima", 0);
    GameObject& tiko = kit::positional::Sprite(e, "TikoTransicion", "tiko_neutral", {0, -0.4f, 0}, 1.3f,
                                               &nubes.transform(), "Encima", 2);
    auto parado = AnimationClip::Make("TikoParado", 2.5f, true);
    parado->KeySprites("", {{0, e.assets().GetSprite("tiko_neutral")},
                            {0.55f, e.assets().GetSprite("tiko_laugh")},
                            {1.7f, e.assets().GetSprite("tiko_neutral")}});
    parado->Key("", Property::PositionY,
                {{0, -0.4f, Interpolation::Smooth},
                 {0.55f, -0.4f, Interpolation::Smooth},
                 {0.9f, -0.1f, Interpolation::Smooth},
                 {1.25f, -0.4f}});
    auto anim = std::make_shared<AnimatorController>();
    anim->State("TikoParado", parado);
    tiko.AddComponent<Animator>().controller = anim;
    menu._tikoTransicion = &tiko;
}

std::shared_ptr<AnimatorController> AnimadorMenu() {
    const std::string nubes = "Main Camera/Transicion/Nubes";
    const std::string hud = "Main Camera/HUDStages";
    constexpr float kFuera = 26.f;

    auto inicio = AnimationClip::Make("Inicio", 0.1f);

    // The clouds part over the main screen; the stage controls stay away.
    auto principal = AnimationClip::Make("MenuPrincipal", 1.f);
    principal->Key(nubes, Property::PositionX,
                   {{0, 0, Interpolation::Smooth}, {0.15f, 0, Interpolation::Smooth}, {0.75f, -kFuera}});
    principal->Key(hud, Property::Active, {{0, 0, Interpolation::Constant}});
    principal->Key("PantallaPrincipal/BotonPlay", Property::ScaleXY,
                   {{0, 0.3f, Interpolation::Smooth},
                    {0.55f, 0.3f, Interpolation::Smooth},
                    {0.8f, 1.1f, Interpolation::Smooth},
                    {1.f, 1}});

    // Back from a game: the camera is put on its stage under the clouds, they part, the stars fly in.
    auto volver = AnimationClip::Make("VolverDePuzzle", 1.2f);
    volver->Key(nubes, Property::PositionX,
                {{0, 0, Interpolation::Smooth}, {0.2f, 0, Interpolation::Smooth}, {0.8f, -kFuera}});
    volver->Event(0.f, "ColocarCamara");
    volver->Event(0.85f, "EntregarEstrellas");

    // Between the main screen and the stages: the clouds close, the world changes, they open again.
    auto cambiar = AnimationClip::Make("CambiarEscenario", 1.4f);
    cambiar->Key(nubes, Property::PositionX,
                 {{0, kFuera, Interpolation::Smooth},
                  {0.55f, 0, Interpolation::Constant},
                  {0.8f, 0, Interpolation::Smooth},
                  {1.4f, -kFuera}});
    cambiar->Event(0.3f, "AdelantarRisaTiko");
    cambiar->Event(0.62f, "ColocarCamara");

    // Leaving for another scene: the clouds close and stay.
    auto salir = AnimationClip::Make("IrAEscena", 0.8f);
    salir->Key(nubes, Property::PositionX, {{0, kFuera, Interpolation::Smooth}, {0.65f, 0}});
    salir->Event(0.f, "AdelantarRisaTiko");

    auto c = std::make_shared<AnimatorController>();
    c->State("Inicio", inicio)
        .State("MenuPrincipal", principal)
        .State("VolverDePuzzle", volver)
        .State("CambiarEscenario", cambiar)
        .State("IrAEscena", salir)
        .Default("Inicio");
    for (const char* t : {"MenuPrincipal", "VolverDePuzzle", "CambiarEscenario", "IrAEscena"}) c->OnTrigger(t, t);
    return c;
}

}  // namespace

void BuildMenuScene(Engine& e) {
    if (!e.assets().GetFont("asia")) e.assets().RegisterFont({"asia", "WenQuanYi Micro Hei", true});

    GameObject& raiz = kit::positional::Empty(e, "MenuManager");
    MenuManager& menu = raiz.AddComponent<MenuManager>();
    raiz.AddComponent<Animator>().controller = AnimadorMenu();
    menu.AudioOn = e.assets().GetSprite("button_sound_on");
    menu.AudioOff = e.assets().GetSprite("button_sound_off");
    for (const Idioma& id : kIdiomas)
        menu.Banderas.push_back({id.codigo, e.assets().GetSprite(std::string("flag_") + id.codigo)});

    GameObject& camara = kit::positional::Camera(e, Color::Hex(kit::kSky), kPrincipal);
    camara.transform().SetParent(&raiz.transform(), false);
    camara.transform().SetLocalPosition({kPrincipal, 0, -10});
    TouchCamera& tc = camara.AddComponent<TouchCamera>();
    tc.maxSpeed = 30.f;  // the world keeps up with a child's finger
    tc.autoSpeed = 20.f;
    camara.AddComponent<Zoom>();
    camara.AddComponent<Parallax>();
    // Created after the camera, so its buttons act after the camera's drag step in each frame: a button
    // that glides the camera on release (an arrow, a locked game) wins over the snap of that release.
    e.CreateObject("InputManager").AddComponent<InputManager>();

    PantallaPrincipal(e, &raiz.transform(), menu);
    PantallaEdad(e, &raiz.transform(), menu);
    Escenarios(e, &raiz.transform());
    ControlesEscenarios(e, &camara.transform(), menu);
    Transicion(e, &camara.transform(), menu);
}

}  // namespace tiko
