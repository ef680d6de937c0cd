/*
 * Binds animation hooks by name to methods that forward to the music and clock managers. Either
 * manager may be absent, and the call then does nothing.
 */
#include "games/clock/EjercicioReloj.h"

#include "core/MusicManager.h"
#include "games/clock/RelojManager.h"

namespace tiko {

namespace {

constexpr float kVolumenTic = 0.6f;

}  // namespace

EjercicioReloj::EjercicioReloj() {
    // These strings are the names the animation timelines use, so renaming one here alone breaks
    // its hook.
    Expose("SonarSusto", [this] { SonarSusto(); });
    Expose("SonarRisa", [this] { SonarRisa(); });
    Expose("SonarTic", [this] { SonarTic(); });
    Expose("TimeoutEjercicio", [this] { TimeoutEjercicio(); });
}

void EjercicioReloj::Start() {
    _mm = MusicManager::Instance();
}

void EjercicioReloj::SonarSusto() {
    if (_mm) _mm->PlaySusto();
}

void EjercicioReloj::SonarRisa() {
    if (_mm) _mm->PlayRisaTiko();
}

void EjercicioReloj::SonarTic() {
    if (_mm) _mm->PlayEfecto("Tic", kVolumenTic);
}

void EjercicioReloj::TimeoutEjercicio() {
    // Looked up at the moment of the call, unlike the music manager kept from Start.
    if (RelojManager* m = RelojManager::Instance()) m->TimeoutReloj();
}

}  // namespace tiko
