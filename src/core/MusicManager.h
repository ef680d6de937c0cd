#pragma once
// The game's single audio object. It owns one music source per piece of music and one shared source
// for the sound effects, cross-fades between tunes when scenes or stages change, plays the end-of-game
// jingles followed by the after-game music, and offers every game a fixed set of named sound cues.
// It is created in the logo scene and survives every scene change. The persistent switch "Sonido"
// silences everything.

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace rt {
class AudioSource;
}

namespace tiko {

class MusicManager : public rt::Component {
  public:
    MusicManager();
    ~MusicManager() override;
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // The running game's audio object, or null before the logo scene made it.
    static MusicManager* Instance();

    // ---- music sources (set in the scene; they live on this object's children). A source left without
    // a clip takes the sound bank's clip named as its object when it is first played, so a tune is
    // made only once it is heard.
    rt::AudioSource* MenuMusic = nullptr;
    rt::AudioSource* PuzzleMusic = nullptr;
    rt::AudioSource* PuzzleTutorial = nullptr;
    std::vector<rt::AudioSource*> SelectionMusic;  // the stage tunes, written to play in step with each other
    rt::AudioSource* Victory = nullptr;
    rt::AudioSource* Derrota = nullptr;
    rt::AudioSource* PostVictory = nullptr;
    rt::AudioSource* Efectos = nullptr;  // every cue plays on it as a one-shot

    // ---- effect clips (set in the scene)
    std::vector<rt::ClipRef> Animalejos;
    std::vector<rt::ClipRef> Alegria;
    std::vector<rt::ClipRef> Decepcion;
    std::vector<rt::ClipRef> Comiendo;
    std::vector<rt::ClipRef> RisaTiko;
    rt::ClipRef Costalada, Pompa, TikoEsperando, CocoExplosion, Whoses, Silbato, Vantok, Acierto, Error;

    float fadeSpeed = 2.f;  // volume units per second: a cross-fade lasts half a second
    // Every tune plays at this share of its source's full volume: tunes made at -16 dBFS RMS then sound
    // at about -20 dBFS RMS, clearly heard on a tablet and still under the effects (see BancoSonidos).
    // Fades run from 0 to 1 of it.
    float volumenMusica = 0.63f;

    // ---- sound cues: one clip as a one-shot on Efectos; nothing while the sound is off
    void PlayAcierto();
    void PlayError();
    void PlayAlegria();
    void PlayAlegriaGrande();  // every joy clip at once
    void PlayDecepcion();
    void PlayComiendo();
    void PlayAnimalejo();
    void PlaySusto();  // the fifth animal noise
    void PlayRisaTiko();
    void PlayTikoEsperando();
    void PlayCostalada();
    void PlayPompa();
    void PlayCoco();  // at most once every half second
    void PlayWhose();
    void PlaySilbato();
    void PlayLogo();
    // Any other clip of the sound bank by name ("Pop", "Tap", "Estrella" ...), on Efectos.
    void PlayEfecto(const std::string& nombre, float volumen = 1.f);

    // ---- music
    void MusicIn(rt::AudioSource* newMusic, bool sincronizado = false, bool inmediato = false);
    void PlayMenu();
    void PlayPuzzle();
    void PlaySelection(int stage = 0);
    void PlayVictory();  // the jingle, then the after-game music
    void PlayDerrota();
    void PlayPostVictory();
    void StopAll();
    // Pauses or resumes the in-game music only (a game's pause window).
    void Pausa(bool pausa = true);

    // The persistent sound switch. Switching it on starts the menu music; off stops everything.
    bool Sonido() const { return _sonido; }
    void SetSonido(bool sonido);

    void ResetCoco();

    // ---- what plays now (for the games' checks and the tests)
    rt::AudioSource* Current() const { return current; }
    bool CrossFade() const { return crossFade; }
    bool SonandoCoco() const { return sonandoCoco; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void Efecto(const rt::ClipRef& clip, float volumen);
    void EfectoAlAzar(const std::vector<rt::ClipRef>& clips, float volumen);
    void JingleYDespues(rt::AudioSource* jingle);
    void EscenaCargada(const std::string& escena);
    void PrepararClip(rt::AudioSource* fuente);
    bool EsSeleccion(const rt::AudioSource* source) const;
    // A tune's volume on the 0..1 scale of the fades.
    void PonerVolumen(rt::AudioSource* fuente, float volumen) const;
    float Volumen(const rt::AudioSource* fuente) const;

    bool crossFade = false;
    rt::AudioSource* current = nullptr;
    rt::AudioSource* fadeIn = nullptr;
    rt::AudioSource* fadeOut = nullptr;
    bool sonandoCoco = false;
    bool _sonido = true;
    bool _suscrito = false;

    static inline MusicManager* _instance = nullptr;
};

}  // namespace tiko
