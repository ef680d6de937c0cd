// The game's audio object: which music plays when, the cross-fades, the jingles and what follows
// them, the sound cues and the sound switch. Sources get short silent clips of known lengths, so the
// timings can be followed frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::MusicManager;

// One sample stands for one millisecond, so a clip of 1.5 seconds holds 1500 zero samples and one
// of 0 seconds holds none. The tests below step by these lengths.
ClipRef Silencio(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(static_cast<size_t>(seconds * 1000.f), 0);
    return c;
}

// The engine inside the harness owns the manager and its sources, and the fixture keeps bare
// pointers to them. m and base are set by Crear, which must therefore run before a test uses
// either.
struct MusicManagerTest : ::testing::Test {
    Harness h{{.registerGameScenes = false}};
    MusicManager* m = nullptr;
    // The music volume the manager holds after its first frame. The tests compare a fully faded-in
    // tune with it, and a fading one with a fraction of it.
    float base = 0;

    void SetUp() override { Crear(); }

    // Kept apart from SetUp because the stored-switch test calls it a second time, to start a new
    // manager from what the store then holds. Each call replaces m and base.
    void Crear() {
        h.Build([&](Engine& e) {
            GameObject& o = e.CreateObject("MusicManager");
            m = &o.AddComponent<MusicManager>();
            // Each source hangs under the manager with its own name, which is what lets Fuente
            // find it later by that name.
            auto fuente = [&](const std::string& name, float seconds, bool loop) {
                auto& s = e.CreateObject(name, &o.transform()).AddComponent<AudioSource>();
                s.clip = Silencio(name, seconds);
                s.loop = loop;
                return &s;
            };
            m->MenuMusic = fuente("MenuMusic", 10, true);
            m->PuzzleMusic = fuente("PuzzleMusic", 10, true);
            m->PuzzleTutorial = fuente("PuzzleTutorial", 10, true);
            // Three tunes, one for each remainder of the stage number divided by three. They share
            // one length, so a position taken from one is also valid in the next.
            for (int i = 0; i < 3; ++i)
                m->SelectionMusic.push_back(fuente("SelectionMusic" + std::to_string(i), 12, true));
            m->Victory = fuente("Victory", 2, false);
            m->Derrota = fuente("Derrota", 1.5f, false);
            m->PostVictory = fuente("PostVictory", 10, true);
            m->Efectos = fuente("Efectos", 0, false);
            // Cue scales multiply this volume: the highest scale tested, 2.5, gives 0.4 * 2.5 =
            // 1.0, exactly full scale.
            m->Efectos->SetVolume(0.4f);
            // The fright cue needs the fifth noise, Animalejos4, so a bank of four would leave it
            // silent.
            for (const char* n : {"Animalejos0", "Animalejos1", "Animalejos2", "Animalejos3", "Animalejos4"})
                m->Animalejos.push_back(Silencio(n, 0.2f));
            for (const char* n : {"Alegria0", "Alegria1", "Alegria2"}) m->Alegria.push_back(Silencio(n, 0.2f));
            for (const char* n : {"Decepcion0", "Decepcion1"}) m->Decepcion.push_back(Silencio(n, 0.2f));
            for (const char* n : {"Comiendo0", "Comiendo1", "Comiendo2"}) m->Comiendo.push_back(Silencio(n, 0.2f));
            for (const char* n : {"RisaTiko0", "RisaTiko1", "RisaTiko2"}) m->RisaTiko.push_back(Silencio(n, 0.2f));
            m->Costalada = Silencio("Costalada", 0.2f);
            m->Pompa = Silencio("Pompa", 0.2f);
            m->TikoEsperando = Silencio("TikoEsperando", 0.2f);
            m->CocoExplosion = Silencio("CocoExplosion", 0.2f);
            m->Whoses = Silencio("Whoses", 0.2f);
            m->Silbato = Silencio("Silbato", 0.2f);
            m->Vantok = Silencio("Vantok", 0.2f);
            m->Acierto = Silencio("Acierto", 0.2f);
            m->Error = Silencio("Error", 0.2f);
        });
        h.Step();  // Start: reads the sound switch, survives loads
        base = m->volumenMusica;
    }

    // Names of the one-shots started since the last reading, in order. Taking them empties the
    // engine's list, so two readings in one test count separate cues.
    std::vector<std::string> Efectos() {
        std::vector<std::string> out;
        for (const auto& s : h.engine().audio().TakeOneShots()) out.push_back(s.clip);
        return out;
    }
    AudioSource* Seleccion(int i) { return m->SelectionMusic[static_cast<size_t>(i)]; }
    // Lets a table of cases name its tunes as plain text, since the sources exist only once the
    // fixture is built. The result is null when the manager has no child of that name.
    AudioSource* Fuente(const std::string& name) {
        Transform* t = m->transform().Find(name);
        return t ? t->gameObject().GetComponent<AudioSource>() : nullptr;
    }
};

// ---------------------------------------------------------------- switching music

TEST_F(MusicManagerTest, TheFirstTunePlaysAtOnceAndAskingForItAgainKeepsItsPlace) {
    m->PlayMenu();
    EXPECT_EQ(m->Current(), m->MenuMusic);
    EXPECT_TRUE(m->MenuMusic->isPlaying());
    EXPECT_FLOAT_EQ(m->MenuMusic->volume(), base);
    // With no tune before it there is nothing to fade from, so the first one starts at full
    // volume.
    EXPECT_FALSE(m->CrossFade());
    h.StepSeconds(3);
    m->PlayMenu();
    // A restart would bring the time back to about 0. Three seconds is also well short of the
    // 10-second loop, so the position cannot have wrapped.
    EXPECT_NEAR(m->MenuMusic->time(), 3.f, 0.05f);
    EXPECT_FALSE(m->CrossFade());
}

TEST_F(MusicManagerTest, AChangeOfTuneCrossFadesInHalfASecondAndStopsTheOldOne) {
    m->PlayMenu();
    h.StepSeconds(1);
    m->PlayPuzzle();
    EXPECT_TRUE(m->CrossFade());
    EXPECT_EQ(m->Current(), m->PuzzleMusic);
    EXPECT_NEAR(m->PuzzleMusic->time(), 0.f, 0.02f);  // not in step with the menu tune
    // Half of the half-second fade, so both tunes should stand near half volume. The tolerance
    // leaves room for the fade moving in whole frames.
    h.StepSeconds(0.25f);
    EXPECT_NEAR(m->MenuMusic->volume(), base * 0.5f, base * 0.05f);
    // The two volumes add up to the full one during the fade, so what one tune loses the other
    // gains.
    EXPECT_NEAR(m->MenuMusic->volume() + m->PuzzleMusic->volume(), base, 1e-4f);
    // 0.25 + 0.3 = 0.55 seconds, just past the end of the fade, when the old tune must be stopped
    // and not merely silent.
    h.StepSeconds(0.3f);
    EXPECT_FALSE(m->CrossFade());
    EXPECT_FALSE(m->MenuMusic->isPlaying());
    EXPECT_FLOAT_EQ(m->PuzzleMusic->volume(), base);
}

TEST_F(MusicManagerTest, ANewChangeDuringACrossFadeStopsTheFadingTuneAtOnce) {
    m->PlayMenu();
    m->PlayPuzzle();
    // Less than the half second of the fade, so the menu tune is still sounding when the third
    // tune is asked for.
    h.StepSeconds(0.2f);
    m->MusicIn(m->PostVictory);
    // No frame has run since the request, so the stop happens inside MusicIn itself. At most two
    // tunes overlap: the new one and the one it replaces.
    EXPECT_FALSE(m->MenuMusic->isPlaying());
    EXPECT_TRUE(m->PuzzleMusic->isPlaying());  // now the one fading out
    h.StepSeconds(0.6f);
    EXPECT_FALSE(m->PuzzleMusic->isPlaying());
    EXPECT_FLOAT_EQ(m->PostVictory->volume(), base);
}

TEST_F(MusicManagerTest, AJingleIsFollowedByTheAfterGameMusicWithoutAFade) {
    // The lambdas capture nothing, so they convert to plain function pointers. duracion must match
    // the length Crear gives the jingle's clip.
    struct Caso {
        const char* nombre;
        void (*jugar)(MusicManager&);
        float duracion;
    };
    for (const Caso& c : {Caso{"victory", [](MusicManager& mm) { mm.PlayVictory(); }, 2.f},
                          Caso{"defeat", [](MusicManager& mm) { mm.PlayDerrota(); }, 1.5f}}) {
        SCOPED_TRACE(c.nombre);
        // The second case would otherwise begin with the after-game music of the first still
        // playing.
        m->StopAll();
        m->PlayPuzzle();
        h.StepSeconds(1);
        c.jugar(*m);
        // Looks 0.1 seconds before the jingle ends and 0.1 after it: at 1.9 and 2.1 seconds for
        // victory, at 1.4 and 1.6 for defeat.
        h.StepSeconds(c.duracion - 0.1f);
        EXPECT_NE(m->Current(), m->PostVictory);
        h.StepSeconds(0.2f);
        EXPECT_EQ(m->Current(), m->PostVictory);
        EXPECT_FALSE(m->CrossFade());
        // Full volume this soon rules out a fade, which would need half a second to get there.
        EXPECT_FLOAT_EQ(m->PostVictory->volume(), base);
    }
}

TEST_F(MusicManagerTest, AnyOtherMusicDuringTheJingleCancelsTheAfterGameMusic) {
    m->PlayPuzzle();
    m->PlayVictory();
    // Halfway through the two-second jingle, so its follow-up is still pending when the menu music
    // is asked for.
    h.StepSeconds(1);
    m->PlayMenu();
    EXPECT_TRUE(m->CrossFade());
    // Runs far past the moment the jingle would have ended. A follow-up left pending would have
    // replaced the menu tune by then.
    h.StepSeconds(4);
    EXPECT_EQ(m->Current(), m->MenuMusic);
    EXPECT_FALSE(m->PostVictory->isPlaying());
}

TEST_F(MusicManagerTest, StageTunesGoByStageModThreeAndKeepTheirPlaceOnceAChangeHasHappened) {
    // 4 mod 3 is 1, so stage 4 shares its tune with stage 1.
    m->PlaySelection(4);
    EXPECT_EQ(m->Current(), Seleccion(1));

    // No change of tune has happened yet in this run: the next stage starts its tune from the top.
    h.StepSeconds(2);
    // The first tune has run for two seconds, so a kept position would show here as about 2 and
    // not 0.
    m->PlaySelection(0);
    EXPECT_NEAR(Seleccion(0)->time(), 0.f, 0.02f);

    // From now on, moving between stages keeps the position.
    h.StepSeconds(3);
    // Read before the switch, at about 3 seconds, as the value the next tune has to take over. The
    // three seconds also let the previous fade finish.
    const float momento = Seleccion(0)->time();
    m->PlaySelection(1);
    EXPECT_EQ(m->Current(), Seleccion(1));
    EXPECT_NEAR(Seleccion(1)->time(), momento, 0.02f);

    // Coming from another kind of music, a stage tune starts from the top.
    m->PlayMenu();
    h.StepSeconds(1);
    m->PlaySelection(2);
    EXPECT_NEAR(Seleccion(2)->time(), 0.f, 0.02f);
}

TEST_F(MusicManagerTest, StopAllSilencesEverythingAndPausaHoldsOnlyTheInGameMusic) {
    m->PlayMenu();
    // The pause must pass over the menu tune, which goes on playing.
    m->Pausa(true);
    EXPECT_TRUE(m->MenuMusic->isPlaying());
    m->PlayPuzzle();
    // Long enough for the fade from the menu to end, so the pause meets the in-game tune alone.
    h.StepSeconds(1);
    m->Pausa(true);
    EXPECT_TRUE(m->PuzzleMusic->isPaused());
    const float momento = m->PuzzleMusic->time();
    // A second goes by while paused. The position read before it must still hold after resuming,
    // so paused time does not count.
    h.StepSeconds(1);
    m->Pausa(false);
    EXPECT_TRUE(m->PuzzleMusic->isPlaying());
    EXPECT_NEAR(m->PuzzleMusic->time(), momento, 0.02f);

    // Starts a fade and leaves it unfinished, so StopAll has two sounding tunes to stop.
    m->PlayMenu();
    m->StopAll();
    EXPECT_EQ(m->Current(), nullptr);
    EXPECT_FALSE(m->MenuMusic->isPlaying());
    EXPECT_FALSE(m->PuzzleMusic->isPlaying());  // the tune that was fading out goes too
}

// ---------------------------------------------------------------- cues

TEST_F(MusicManagerTest, EachCuePlaysItsClipOnTheEffectsSourceAtItsVolume) {
    struct Caso {
        void (*cue)(MusicManager&);
        const char* clip;  // a prefix for the cues that draw from a bank
        float escala;
    };
    // Cues that draw from a bank give the name without its number, so whichever clip is drawn
    // matches. The fright always takes one noise and names it in full.
    const Caso casos[] = {
        {[](MusicManager& mm) { mm.PlayAcierto(); }, "Acierto", 0.8f},
        {[](MusicManager& mm) { mm.PlayError(); }, "Error", 0.8f},
        {[](MusicManager& mm) { mm.PlayAlegria(); }, "Alegria", 0.7f},
        {[](MusicManager& mm) { mm.PlayDecepcion(); }, "Decepcion", 1},
        {[](MusicManager& mm) { mm.PlayComiendo(); }, "Comiendo", 0.7f},
        {[](MusicManager& mm) { mm.PlayAnimalejo(); }, "Animalejos", 1},
        {[](MusicManager& mm) { mm.PlaySusto(); }, "Animalejos4", 1},
        {[](MusicManager& mm) { mm.PlayRisaTiko(); }, "RisaTiko", 0.5f},
        {[](MusicManager& mm) { mm.PlayTikoEsperando(); }, "TikoEsperando", 0.4f},
        {[](MusicManager& mm) { mm.PlayCostalada(); }, "Costalada", 1.8f},
        {[](MusicManager& mm) { mm.PlayPompa(); }, "Pompa", 2},
        {[](MusicManager& mm) { mm.PlayCoco(); }, "CocoExplosion", 2},
        {[](MusicManager& mm) { mm.PlayWhose(); }, "Whoses", 2.5f},
        {[](MusicManager& mm) { mm.PlaySilbato(); }, "Silbato", 0.8f},
        {[](MusicManager& mm) { mm.PlayLogo(); }, "Vantok", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clip);
        c.cue(*m);
        const auto sonados = h.engine().audio().TakeOneShots();
        // An assertion that ends the test, because the lines after it read element 0.
        ASSERT_EQ(sonados.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: Alegria accepts Alegria2.
        EXPECT_EQ(sonados[0].clip.rfind(c.clip, 0), 0u);
        EXPECT_FLOAT_EQ(sonados[0].volumeScale, c.escala);
        EXPECT_FLOAT_EQ(sonados[0].gain, 0.4f * c.escala);  // the loudest still fits under full scale
    }
    // Plays the whole bank in order and not one clip drawn from it. The loop has already taken its
    // own cues, so these three stand alone in the list.
    m->PlayAlegriaGrande();
    EXPECT_EQ(Efectos(), (std::vector<std::string>{"Alegria0", "Alegria1", "Alegria2"}));
}

TEST_F(MusicManagerTest, TheCoconutSoundsAtMostOnceEveryHalfSecondWhateverTheMusicDoes) {
    m->PlayCoco();
    h.StepSeconds(0.2f);
    // Only 0.2 seconds after the first, so it is dropped, not queued: the count stays at one.
    m->PlayCoco();
    EXPECT_EQ(Efectos().size(), 1u);
    // Starting a tune in the middle of the wait must neither cancel nor restart it. With the next
    // step, 0.55 seconds have passed since the coconut sounded.
    m->PlayMenu();
    h.StepSeconds(0.35f);
    EXPECT_FALSE(m->SonandoCoco());  // cleared half a second after it sounded
    m->PlayCoco();
    EXPECT_EQ(Efectos().size(), 1u);
}

TEST_F(MusicManagerTest, EmptyOrShortBanksAndMissingSourcesPlayNothing) {
    m->Alegria.clear();
    // Indexes 0 to 3 remain, while the fright reads index 4.
    m->Animalejos.resize(4);  // no fifth noise for the fright
    m->PlayAlegria();
    m->PlayAlegriaGrande();
    m->PlaySusto();
    m->MusicIn(nullptr);
    EXPECT_TRUE(Efectos().empty());
    EXPECT_EQ(m->Current(), nullptr);
}

// ---------------------------------------------------------------- the sound switch

TEST_F(MusicManagerTest, TheSoundSwitchSilencesEverythingIsStoredAndBringsBackTheMenuMusic) {
    m->PlayPuzzle();
    m->SetSonido(false);
    EXPECT_FALSE(m->PuzzleMusic->isPlaying());
    EXPECT_FALSE(tiko::DatosJuego::Sonido());
    m->PlayAcierto();
    m->PlayCoco();
    // A jingle is refused like the cues, and it leaves no current music behind.
    m->PlayVictory();
    EXPECT_TRUE(Efectos().empty());
    EXPECT_EQ(m->Current(), nullptr);

    m->SetSonido(true);
    // The puzzle music was playing when the sound went off, but switching it on starts the menu
    // tune instead.
    EXPECT_EQ(m->Current(), m->MenuMusic);
    EXPECT_TRUE(tiko::DatosJuego::Sonido());
}

TEST_F(MusicManagerTest, TheSwitchIsReadFromTheStoreBeforeTheFirstFrame) {
    // Stored before the new manager exists, since the switch is read when it starts. The old
    // object is destroyed first, and m must not be used until Crear sets it again.
    tiko::DatosJuego::SetSonido(false);
    h.engine().Destroy(m->gameObject());
    h.Step();
    Crear();
    EXPECT_FALSE(m->Sonido());
    m->PlayMenu();
    EXPECT_EQ(m->Current(), nullptr);
}

// ---------------------------------------------------------------- music per scene

struct MusicaPorEscenaTest : MusicManagerTest {
    tiko::GameManager* gm = nullptr;
    void SetUp() override {
        // The manager and its sources must exist first; the scenes and the game state are added to
        // the same engine.
        MusicManagerTest::SetUp();
        // These scenes build nothing, so a change of music after a load can come only from the
        // objects that survive it.
        for (const char* escena : {"Menu", "creditos", "Cinematica", "Contar", "reloj", "Puzzle", "Coleccion", "Demo"})
            h.engine().scenes().Register(escena, [](Engine&) {});
        // The game state without its start-up: it must not move on to the menu by itself.
        h.Build([&](Engine& e) {
            GameObject& o = e.CreateObject("GameManager");
            gm = &o.AddComponent<tiko::GameManager>();
            gm->SetEnabled(false);
            // The cases load one scene after another and set the stage between loads, so the game
            // state has to outlive each load.
            e.DontDestroyOnLoad(o);
        });
    }
    void Cargar(const std::string& escena) { h.Load(escena); }
};

TEST_F(MusicaPorEscenaTest, EachSceneBringsItsMusic) {
    // The tunes are given by the names of their sources. With stage -1 the menu brings its own
    // music; with a stage set, the stage's tune plays on.
    struct Caso {
        const char* escena;
        int escenario;
        const char* antes;    // the music playing before the load
        const char* despues;  // the music playing after it
    };
    const Caso casos[] = {
        {"Menu", -1, "PuzzleMusic", "MenuMusic"},
        {"Menu", 2, "SelectionMusic2", "SelectionMusic2"},  // the stage tune plays on
        {"creditos", 0, "SelectionMusic0", "SelectionMusic0"},
        {"Cinematica", -1, "PostVictory", "MenuMusic"},
        {"Contar", 1, "SelectionMusic1", "PuzzleTutorial"},
        {"reloj", -1, "MenuMusic", "PuzzleTutorial"},
        {"Coleccion", -1, "MenuMusic", "PuzzleMusic"},
        {"Demo", -1, "PostVictory", "PostVictory"},  // any other scene changes nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " at stage " + std::to_string(c.escenario));
        gm->SetEscenario(c.escenario);  // which also switches to that stage's music
        // Clears what the stage change started, so the tune set next begins from silence and is
        // the only one playing when the scene loads.
        m->StopAll();
        m->MusicIn(Fuente(c.antes));
        ASSERT_EQ(m->Current(), Fuente(c.antes));
        Cargar(c.escena);
        // Longer than the half-second fade, so the tune checked is the settled one.
        h.StepSeconds(0.6f);
        EXPECT_EQ(m->Current(), Fuente(c.despues));
    }
}

TEST_F(MusicaPorEscenaTest, ThePuzzleSceneStartsTheInGameMusicAgainFromItsBeginning) {
    m->PlayPuzzle();
    // Puts the tune well into its clip: if the load let it play on, the time would be about 3 and
    // not below 0.1.
    h.StepSeconds(3);
    Cargar("Puzzle");
    EXPECT_EQ(m->Current(), m->PuzzleMusic);
    EXPECT_LT(m->PuzzleMusic->time(), 0.1f);
    // Full volume straight after the load shows that the restart does not fade in.
    EXPECT_FLOAT_EQ(m->PuzzleMusic->volume(), base);
}

}  // namespace
