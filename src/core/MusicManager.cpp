#include "core/MusicManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "platform/Assets.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tiko {

namespace {
constexpr float kFinFundido = 0.01f;  // a fading tune this quiet is stopped

bool Es(const std::string& escena, std::initializer_list<const char*> nombres) {
    return std::any_of(nombres.begin(), nombres.end(), [&](const char* n) { return escena == n; });
}
}  // namespace

MusicManager::MusicManager() = default;

MusicManager::~MusicManager() {
    if (_instance == this) _instance = nullptr;
}

MusicManager* MusicManager::Instance() {
    return _instance;
}

void MusicManager::Awake() {
    _instance = this;
}

void MusicManager::OnEnable() {
    if (_suscrito) return;  // it stays subscribed for its whole life
    _suscrito = true;
    OnSceneLoaded([this](const std::string& escena) { EscenaCargada(escena); });
}

void MusicManager::Start() {
    engine().DontDestroyOnLoad(gameObject());
    _sonido = DatosJuego::Sonido();
}

void MusicManager::Update() {
    if (!crossFade || !fadeOut || !fadeIn) return;
    // Music runs on real time, so a fade finishes also while a game's clock is stopped.
    float v = Volumen(fadeOut) - fadeSpeed * time().unscaledDeltaTime();
    if (v <= kFinFundido) {
        v = 0;
        PonerVolumen(fadeOut, 0);
        fadeOut->Stop();
        crossFade = false;
    } else {
        PonerVolumen(fadeOut, v);
    }
    PonerVolumen(fadeIn, 1.f - v);
}

void MusicManager::PonerVolumen(rt::AudioSource* fuente, float volumen) const {
    fuente->SetVolume(std::clamp(volumen, 0.f, 1.f) * volumenMusica);
}

float MusicManager::Volumen(const rt::AudioSource* fuente) const {
    return volumenMusica > 0 ? fuente->volume() / volumenMusica : 0.f;
}

// ---------------------------------------------------------------- cues

void MusicManager::Efecto(const rt::ClipRef& clip, float volumen) {
    if (!_sonido || !Efectos || !clip) return;
    Efectos->PlayOneShot(clip, volumen);
}

void MusicManager::EfectoAlAzar(const std::vector<rt::ClipRef>& clips, float volumen) {
    if (clips.empty()) return;  // a bank left empty in the scene plays nothing
    Efecto(clips[static_cast<size_t>(random().Range(0, static_cast<int>(clips.size())))], volumen);
}

void MusicManager::PlayAcierto() {
    Efecto(Acierto, 0.8f);
}
void MusicManager::PlayError() {
    Efecto(Error, 0.8f);
}
void MusicManager::PlayAlegria() {
    EfectoAlAzar(Alegria, 0.7f);
}
void MusicManager::PlayAlegriaGrande() {
    for (const rt::ClipRef& c : Alegria) Efecto(c, 1.f);
}
void MusicManager::PlayDecepcion() {
    EfectoAlAzar(Decepcion, 1.f);
}
void MusicManager::PlayComiendo() {
    EfectoAlAzar(Comiendo, 0.7f);
}
void MusicManager::PlayAnimalejo() {
    EfectoAlAzar(Animalejos, 1.f);
}
void MusicManager::PlaySusto() {
    if (Animalejos.size() >= 5) Efecto(Animalejos[4], 1.f);
}
void MusicManager::PlayRisaTiko() {
    EfectoAlAzar(RisaTiko, 0.5f);
}
void MusicManager::PlayTikoEsperando() {
    Efecto(TikoEsperando, 0.4f);
}
void MusicManager::PlayCostalada() {
    Efecto(Costalada, 1.8f);
}
void MusicManager::PlayPompa() {
    Efecto(Pompa, 2.f);
}
void MusicManager::PlayCoco() {
    if (!_sonido || sonandoCoco) return;
    sonandoCoco = true;
    Efecto(CocoExplosion, 2.f);
    Invoke("ResetCoco", 0.5f, [this] { ResetCoco(); });
}
void MusicManager::PlayWhose() {
    Efecto(Whoses, 2.5f);
}
void MusicManager::PlaySilbato() {
    Efecto(Silbato, 0.8f);
}
void MusicManager::PlayLogo() {
    Efecto(Vantok, 1.f);
}
void MusicManager::PlayEfecto(const std::string& nombre, float volumen) {
    if (!_sonido) return;
    Efecto(assets().GetClip(nombre), volumen);
}

void MusicManager::ResetCoco() {
    sonandoCoco = false;
}

// ---------------------------------------------------------------- music

void MusicManager::MusicIn(rt::AudioSource* newMusic, bool sincronizado, bool inmediato) {
    if (!_sonido || !newMusic) return;
    PrepararClip(newMusic);
    CancelInvoke("PlayPostVictory");
    if (!current) {
        current = newMusic;
        PonerVolumen(current, 1);
        current->Play();
        return;
    }
    if (current == newMusic) return;  // it keeps playing from where it is
    if (crossFade && fadeOut) {
        fadeOut->Stop();
        crossFade = false;
    }
    const float momento = current->time();
    fadeIn = newMusic;
    fadeOut = current;
    current = newMusic;
    newMusic->Play();
    if (sincronizado) newMusic->SetTime(momento);
    if (inmediato) {
        PonerVolumen(fadeOut, 0);
        fadeOut->Stop();
        PonerVolumen(newMusic, 1);
    } else {
        PonerVolumen(newMusic, 0);
        crossFade = true;
    }
}

void MusicManager::PrepararClip(rt::AudioSource* fuente) {
    if (!fuente->clip) fuente->clip = assets().GetClip(fuente->gameObject().name());
}

void MusicManager::PlayMenu() {
    MusicIn(MenuMusic);
}

void MusicManager::PlayPuzzle() {
    MusicIn(PuzzleMusic);
}

bool MusicManager::EsSeleccion(const rt::AudioSource* source) const {
    return source && std::find(SelectionMusic.begin(), SelectionMusic.end(), source) != SelectionMusic.end();
}

void MusicManager::PlaySelection(int stage) {
    if (SelectionMusic.empty()) return;
    const int n = static_cast<int>(SelectionMusic.size());
    int indice = ((stage % 3) + 3) % 3;
    if (indice >= n) indice %= n;
    // Moving between stages keeps the tune's position: the stage tunes are written in step.
    const bool sincronizado = fadeIn != nullptr && EsSeleccion(current);
    MusicIn(SelectionMusic[static_cast<size_t>(indice)], sincronizado);
}

void MusicManager::JingleYDespues(rt::AudioSource* jingle) {
    if (!jingle) return;
    MusicIn(jingle);
    Invoke("PlayPostVictory", jingle->clipLength(), [this] { PlayPostVictory(); });
}

void MusicManager::PlayVictory() {
    JingleYDespues(Victory);
}

void MusicManager::PlayDerrota() {
    JingleYDespues(Derrota);
}

void MusicManager::PlayPostVictory() {
    MusicIn(PostVictory, false, true);
}

void MusicManager::StopAll() {
    if (current) current->Stop();
    current = nullptr;
    // A tune still fading out goes too: silence means silence.
    if (crossFade && fadeOut) fadeOut->Stop();
    crossFade = false;
}

void MusicManager::Pausa(bool pausa) {
    if (!_sonido || !PuzzleMusic) return;
    if (pausa)
        PuzzleMusic->Pause();
    else
        PuzzleMusic->UnPause();
}

void MusicManager::SetSonido(bool sonido) {
    if (sonido) {
        _sonido = true;
        MusicIn(MenuMusic);
    } else {
        _sonido = false;
        StopAll();
    }
    DatosJuego::SetSonido(sonido);
}

// ---------------------------------------------------------------- music per scene

void MusicManager::EscenaCargada(const std::string& escena) {
    if (Es(escena, {"Menu", "creditos", "Cinematica"})) {
        const GameManager* gm = GameManager::Instance();
        if (gm && gm->Escenario() >= 0) return;  // the stage tune plays on
        MusicIn(MenuMusic);
    } else if (Es(escena, {"Globos", "Contar", "Mosaico", "Memory", "Rompecabezas", "reloj"})) {
        MusicIn(PuzzleTutorial);
    } else if (Es(escena, {"Coleccion", "Puzzle"})) {
        // The in-game tune starts again from its beginning.
        if (current == PuzzleMusic) StopAll();
        MusicIn(PuzzleMusic);
    }
}

}  // namespace tiko
