#include "core/LogoScript.h"

#include "core/DatosJuego.h"
#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace tiko {

namespace {
// A one-shot, so the sound is recorded with the moment it started.
void Sonar(rt::AudioSource* fuente) {
    if (fuente && fuente->clip && DatosJuego::Sonido()) fuente->PlayOneShot(fuente->clip);
}
}  // namespace

void LogoScript::Awake() {
    if (!_musicaEntrada) _musicaEntrada = gameObject().GetComponent<rt::AudioSource>();
}

void LogoScript::Start() {
    StartSequence(
        rt::Sequence().Do([this] { Sonar(_musicaEntrada); }).Wait(kRetrasoVoz).Do([this] { Sonar(_vozEntrada); }));
    engine().DontDestroyOnLoad(gameObject());
    Invoke("DestruirLogo", kVidaLogo, [this] { DestruirLogo(); });
    application().KeepScreenOn(true);
}

void LogoScript::DestruirLogo() {
    engine().Destroy(gameObject());
}

}  // namespace tiko
