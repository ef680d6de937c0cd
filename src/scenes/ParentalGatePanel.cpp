/*
 * Assembles the gate's objects and the animator that moves them, then hands the scene the
 * component that runs them. Controlador makes the clips and states; BuildParentalGate puts that
 * animator and the ControlParental on a root object, which is left active, and hangs the panel
 * below it. The two halves meet through object names: the clips reach "PanelMayores" and
 * "PanelMayores/Contenido" by path from the root, so a rename in one must be made in the other.
 * The veil hangs from the panel itself, while the plate, texts and keys sit under Contenido, the
 * part that pops and shakes.
 */
#include "scenes/ParentalGatePanel.h"

#include <memory>
#include <string>

#include "core/Capas.h"
#include "core/ControlParental.h"
#include "core/TeclaControlParental.h"
#include "core/VentanaModal.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;
using kit::Hold;
using kit::P;
using kit::Smooth;

namespace {

// ---- the panel, in a 16 x 9 view (it shrinks to fit a narrower one)
constexpr float kAnchoConMargen = 11.6f;
constexpr float kXTexto = -2.75f;    // the left column: the line, the question and the answer
// Centred on -2.75 this runs from -4.9 to -0.6, so a full line also stays clear of the keypad,
// whose first column begins at 1.25 - 0.65 = 0.6.
constexpr float kAnchoTexto = 4.3f;  // within the plate, which ends 5.2 units left of the middle
constexpr float kColumnas[] = {1.25f, 2.7f, 4.15f};
constexpr float kFilas[] = {1.55f, 0.2f, -1.15f, -2.5f};
// Side of a key's touch box. Columns are 1.45 apart and rows 1.35, which leaves gaps of 0.15 and
// 0.05; above 1.35 the boxes of neighbouring rows would overlap.
constexpr float kTecla = 1.3f;
const Vec3 kCerrar{5.05f, 2.95f, 0};
constexpr float kOpacidadVelo = 0.55f;

// Makes the gate's state machine: Oculto at rest, Abrir leading to Abierto, Fallo returning to
// Abierto, and Cerrar returning to Oculto. The clips hold absolute values, so each state must
// leave the panel as the next one expects it.
ControllerPtr Controlador(Engine& e) {
    const std::string panel = "PanelMayores";
    // Hides the panel twice over, inactive and at scale 0. Any clip that shows it again has to key
    // both back to 1, as Abrir and Abierto do.
    auto oculto = kit::Clip(e, {.name = "MayoresOculto",
                                .length = 0.1f,
                                .keys = {{0, panel, P::Active, 0, Hold}, {0, panel, P::ScaleXY, 0, Hold}}});
    // The panel jumps to full scale at once and only Contenido grows, from 0.3 past its size to
    // 1.05 at 0.22 s and back to 1 at 0.35 s. The veil is therefore at full size from the first
    // frame.
    auto abrir = kit::Clip(e, {.name = "MayoresAbrir",
                               .length = 0.35f,
                               .keys = {{0, panel, P::Active, 1, Hold},
                                        {0, panel, P::PositionX, 0, Hold},
                                        {0, panel + "/Contenido", P::ScaleXY, 0.3f, Smooth},
                                        {0.22f, panel + "/Contenido", P::ScaleXY, 1.05f, Smooth},
                                        {0.35f, panel + "/Contenido", P::ScaleXY, 1},
                                        {0, panel, P::ScaleXY, 1, Hold}}});
    // Holds the values on which Abrir ends, so the change of state shows no jump. It does not key
    // Contenido's PositionX; Fallo brings that back to 0 by itself.
    auto abierto = kit::Clip(e, {.name = "MayoresAbierto",
                                 .length = 0.1f,
                                 .keys = {{0, panel, P::Active, 1, Hold},
                                          {0, panel, P::ScaleXY, 1, Hold},
                                          {0, panel + "/Contenido", P::ScaleXY, 1, Hold}}});
    // A wrong answer: the panel shakes its head.
    auto fallo = kit::Clip(e, {.name = "MayoresFallo",
                               .length = 0.4f,
                               .keys = {{0, panel + "/Contenido", P::PositionX, 0, Smooth},
                                        {0.08f, panel + "/Contenido", P::PositionX, 0.25f, Smooth},
                                        {0.2f, panel + "/Contenido", P::PositionX, -0.25f, Smooth},
                                        {0.32f, panel + "/Contenido", P::PositionX, 0.12f, Smooth},
                                        {0.4f, panel + "/Contenido", P::PositionX, 0}}});
    // Active stays at 1 until 0.25 s, the moment the scale reaches 0. Switching it off any earlier
    // would cut the shrinking short.
    auto cerrar = kit::Clip(e, {.name = "MayoresCerrar",
                                .length = 0.25f,
                                .keys = {{0, panel, P::Active, 1, Hold},
                                         {0.25f, panel, P::Active, 0, Hold},
                                         {0, panel + "/Contenido", P::ScaleXY, 1, Smooth},
                                         {0.25f, panel + "/Contenido", P::ScaleXY, 0}}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Abrir", ParameterType::Trigger)
        .Param("Cerrar", ParameterType::Trigger)
        .Param("Fallo", ParameterType::Trigger);
    // Oculto is the default, in keeping with the inactive panel that BuildParentalGate leaves
    // behind.
    c->State("Oculto", oculto)
        .State("Abrir", abrir)
        .State("Abierto", abierto)
        .State("Fallo", fallo)
        .State("Cerrar", cerrar)
        .Default("Oculto");
    // Each trigger leads to the state of the same name; the strings must match the parameters and
    // states declared above.
    c->OnTrigger("Abrir", "Abrir").OnTrigger("Cerrar", "Cerrar").OnTrigger("Fallo", "Fallo");
    // The three passing states move on when their clip ends, without a trigger: a shaken panel
    // goes back to waiting open, and a shrunken one to hidden.
    c->AfterClip("Abrir", "Abierto").AfterClip("Fallo", "Abierto").AfterClip("Cerrar", "Oculto");
    return c;
}

}  // namespace

// Builds the whole gate under p.parent, or with no parent when it is null, and returns the
// component on the root. The returned reference and the pointers stored in it refer to objects of
// the scene, so they hold only as long as those objects do.
ControlParental& BuildParentalGate(Engine& e, const ParentalGateParams& p) {
    GameObject& raiz = kit::Empty(
        e, {.name = "ControlParental", .position = p.position, .parent = p.parent, .fitWidth = kAnchoConMargen});
    auto& control = raiz.AddComponent<ControlParental>();
    // The animator sits on the root and not on the panel because its clips switch the panel off
    // and on; the clip paths also start from here.
    control._animator = &kit::Animate(raiz, {.controller = Controlador(e)});

    GameObject& panel = kit::Empty(e, {.name = "PanelMayores", .parent = &raiz});
    // The window and every key below use the same layer, Capas::Mayores. Change them together.
    panel.AddComponent<VentanaModal>().capa = Capas::Mayores;
    control._panel = &panel;
    // A child of the panel and not of Contenido, so it neither grows with the pop nor slides with
    // the shake.
    kit::Sprite(e, {.name = "VeloMayores",
                    .picture = "notice_veil",
                    .scale = {40, 20},
                    .layer = p.layer,
                    .order = p.order,
                    .parent = &panel,
                    .color = Color::Hex(kit::kOutline).WithAlpha(kOpacidadVelo)});
    GameObject& contenido = kit::Empty(e, {.name = "Contenido", .parent = &panel});
    // Drawing order counts up from the veil. With the default 90: veil 90, plate 91, display and
    // keys 92, texts 93, close key 94.
    const int o = p.order;
    kit::Sprite(
        e,
        {.name = "FondoMayores", .picture = "grownups_panel", .layer = p.layer, .order = o + 1, .parent = &contenido});
    // Chinese and Korean letters are drawn larger than the others; here that would lift the title out of
    // its band and the line over the plate's top edge into the question.
    kit::Label(e, {.name = "TituloMayores",
                   .key = "Para mayores",
                   .position = {-0.2f, 2.88f, 0},
                   .size = 0.62f,
                   .layer = p.layer,
                   .order = o + 3,
                   .parent = &contenido,
                   .color = Color::White(),
                   .outlineWidth = 0.05f,
                   .width = 8.5f,
                   .sizesByLanguage = {{"cs", 0.68f}, {"ct", 0.68f}, {"ko", 0.66f}}});
    kit::Label(e, {.name = "LineaMayores",
                   .key = "Para seguir,\nescribe el resultado:",
                   .position = {kXTexto, 1.45f, 0},
                   .size = 0.44f,
                   .layer = p.layer,
                   .order = o + 3,
                   .parent = &contenido,
                   .width = kAnchoTexto,
                   .lineSpacing = 1.1f,
                   .sizesByLanguage = {{"cs", 0.42f}, {"ct", 0.42f}, {"ko", 0.42f}}});
    // The gate keeps a pointer to this text, as it does to the answer's below, so both labels must
    // stay in place while the gate lives.
    control._textoPregunta = kit::Label(e, {.name = "PreguntaMayores",
                                            .text = "15 × 7 = ?",
                                            .position = {kXTexto, 0.2f, 0},
                                            .size = 0.95f,
                                            .layer = p.layer,
                                            .order = o + 3,
                                            .parent = &contenido,
                                            .width = kAnchoTexto})
                                 .GetComponent<TextMesh>();
    // Shares its position with the answer, which is drawn one step above it; move both together.
    kit::Sprite(e, {.name = "PantallaMayores",
                    .picture = "menu_display",
                    .position = {kXTexto, -1.45f, 0},
                    .layer = p.layer,
                    .order = o + 2,
                    .parent = &contenido});
    control._textoRespuesta = kit::Label(e, {.name = "RespuestaMayores",
                                             .text = "___",
                                             .position = {kXTexto, -1.45f, 0},
                                             .size = 1.1f,
                                             .layer = p.layer,
                                             .order = o + 3,
                                             .parent = &contenido})
                                  .GetComponent<TextMesh>();

    // 1 to 9, then the clear key and 0, as on the age keypad.
    for (int d = 0; d <= 9; ++d) {
        // Cell in a grid of three columns, counted from the top left. 1 gives 0, the first cell; 9
        // gives 8, third column and third row; 0 gives 10, so column 10 % 3 = 1 and row 10 / 3 =
        // 3, the middle of the bottom row.
        const int indice = d == 0 ? 10 : d - 1;
        auto& tecla = kit::Button<TeclaControlParental>(e, {.name = "TeclaMayores" + std::to_string(d),
                                                            .picture = "menu_key",
                                                            .position = {kColumnas[indice % 3], kFilas[indice / 3], 0},
                                                            .layer = p.layer,
                                                            .order = o + 2,
                                                            .parent = &contenido,
                                                            .box = {kTecla, kTecla},
                                                            .touchLayer = Capas::Mayores});
        // The string tells the keys apart: all are of one class, and carry a digit, "Borrar" or
        // "Cerrar".
        tecla.Tecla = std::to_string(d);
        // A child of its key, so the position is measured from the key's middle and the digit
        // follows the key if it moves.
        kit::Label(e, {.name = "DigitoMayores" + std::to_string(d),
                       .text = std::to_string(d),
                       .position = {0, 0.04f, 0},
                       .size = 0.85f,
                       .layer = p.layer,
                       .order = o + 3,
                       .parent = &tecla.gameObject()});
    }
    // Takes cell 9, which the loop skips when it sends 0 to cell 10. Cell 11, to the right of the
    // 0, stays empty.
    kit::Button<TeclaControlParental>(e, {.name = "TeclaMayoresBorrar",
                                          .picture = "menu_key_clear",
                                          .position = {kColumnas[0], kFilas[3], 0},
                                          .layer = p.layer,
                                          .order = o + 2,
                                          .parent = &contenido,
                                          .box = {kTecla, kTecla},
                                          .touchLayer = Capas::Mayores})
        .Tecla = "Borrar";
    kit::Button<TeclaControlParental>(e, {.name = "CerrarMayores",
                                          .picture = "button_back",
                                          .position = kCerrar,
                                          .scale = 0.95f,
                                          .layer = p.layer,
                                          .order = o + 4,
                                          .parent = &contenido,
                                          .touchLayer = Capas::Mayores})
        .Tecla = "Cerrar";
    // Starts hidden; the opening clip sets Active back to 1. Only the panel is switched off, not
    // the root that carries the gate and its animator.
    panel.SetActive(false);
    return control;
}

}  // namespace tiko
