// The game state: what it reads when created, the first-run decision, saved properties, the
// difficulty streaks, picture and colour draws, stickers, and the tables of the start-up scene.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/OpcionesPrograma.h"
#include "core/PrefijarEdad.h"
#include "platform/Assets.h"
#include "platform/AudioSource.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/ColeccionScene.h"
#include "scenes/SceneCatalog.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using HarnessOptions = tiko::testing::GameHarnessOptions;
using tiko::DatosJuego;
using tiko::GameManager;

// The start-up scene's part that matters here: the game state with its designer tables.
GameManager& CrearGameManager(Harness& h, bool configurar = true) {
    // The component is created inside the Build callback, so its address is carried out through
    // this pointer. The returned reference is good only while the harness and the object live.
    GameManager* gm = nullptr;
    h.Build([&](rt::Engine& e) {
        gm = &e.CreateObject("GameManager").AddComponent<GameManager>();
        // Without this step the tables stay empty, which suffices for tests of saved values and is
        // what the empty-table test relies on.
        if (configurar) tiko::ConfigurarGameManager(*gm, e);
    });
    return *gm;
}

// One folder per run of the test program: test programs run side by side (ctest -j, other checkouts).
std::string TempDir(const std::string& nombre) {
    // The process id separates parallel runs, and the given name separates the tests of one run.
    const auto dir = std::filesystem::temp_directory_path() / ("tiko-test-" + nombre + "-" + std::to_string(getpid()));
    // Process ids are reused, so an old folder of the same name may exist and must not lend its
    // store to this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(GameManagerInicio, FirstRunOpensTheCinematicAfterOneSecondThenTheMenuOnEveryLaterStart) {
    // The folder outlives each harness, so closing one harness and opening another on it acts as a
    // restart of the game.
    const std::string dir = TempDir("primer-inicio");
    {
        Harness h{{.dataDir = dir}};
        CrearGameManager(h, false);
        // 0.9 s is just short of the one-second wait; the next call allows 0.2 s more, up to 1.1 s
        // in total.
        h.StepSeconds(0.9f);
        EXPECT_EQ(h.engine().scenes().activeScene(), "");
        ASSERT_TRUE(h.StepUntilScene("Cinematica", 0.2f));
        h.Step(2);  // the cinematic marks itself as seen when it starts
        EXPECT_TRUE(GameManager::Instance()) << "the game state survives the scene change";
        EXPECT_TRUE(DatosJuego::Cinematica());
    }
    // The second pass checks that a start which goes to the menu leaves the seen mark in place for
    // the one after it.
    for (int inicio = 0; inicio < 2; ++inicio) {
        Harness h{{.dataDir = dir}};
        CrearGameManager(h, false);
        EXPECT_TRUE(h.StepUntilScene("Menu", 1.1f)) << "start " << inicio + 2;
    }
    std::filesystem::remove_all(dir);
}

// The game as the program starts it with --scene NAME, in a fresh data folder.
struct ConEscenaPedida {
    // The scene option has to be in the engine's launch options before the engine is built, so
    // this type creates the engine directly instead of using the harness. The folder is declared
    // before the engine because its path goes into the options.
    std::string carpeta;
    std::unique_ptr<rt::Engine> engine;
    ConEscenaPedida(const std::string& escena, const std::string& nombre) : carpeta(TempDir(nombre)) {
        rt::EngineOptions eo;
        eo.launch.Set(tiko::kOpcionEscena, escena);
        // A fixed seed makes the random draws the same in each run.
        eo.seed = 1;
        eo.dataDir = carpeta;
        engine = std::make_unique<rt::Engine>(eo, rt::CreatePlatform({.headless = true}));
        tiko::RegisterScenes(*engine);
    }
    ~ConEscenaPedida() {
        // Members are destroyed after the destructor's body. Without this explicit reset the
        // folder would be removed while the engine still used its store.
        engine.reset();
        std::filesystem::remove_all(carpeta);
    }
};

TEST(GameManagerInicio, StartSceneOptionOpensThatSceneInsteadOfTheMenu) {
    ConEscenaPedida juego("Menu", "escena-pedida");
    rt::Engine& engine = *juego.engine;
    engine.Build([](rt::Engine& e) { e.CreateObject("GameManager").AddComponent<GameManager>(); });
    // 70 steps of 1/60 s make about 1.17 s, enough for the one-second wait. The loop ends at the
    // first scene, so a wrong one is caught as well.
    for (int i = 0; i < 70 && engine.scenes().activeScene().empty(); ++i) engine.Step(1.f / 60);
    EXPECT_EQ(engine.scenes().activeScene(), "Menu") << "not the cinematic of a first run";
}

// Asked to open the loading scene, the game shows it once: it leads to the logo again, and from there
// the game goes on as it always does instead of opening the loading scene over and over.
TEST(GameManagerInicio, StartSceneOptionNamingTheLoadingSceneGoesOnThroughTheLogo) {
    ConEscenaPedida juego("Carga", "escena-carga");
    rt::Engine& engine = *juego.engine;
    engine.scenes().LoadScene("Carga");
    std::vector<std::string> vistas;
    // The limit of 8 simulated seconds ends the test if the scenes go round in a circle without
    // reaching the intro.
    for (int i = 0; i < 8 * 60 && engine.scenes().activeScene() != "Cinematica"; ++i) {
        engine.Step(1.f / 60);
        // A name is added only when the scene changes, so a scene that lasts many frames counts
        // once per visit. The empty test must come first, since back() on an empty vector is
        // undefined.
        if (vistas.empty() || vistas.back() != engine.scenes().activeScene())
            vistas.push_back(engine.scenes().activeScene());
    }
    EXPECT_EQ(engine.scenes().activeScene(), "Cinematica") << "a first run goes on to the intro";
    EXPECT_EQ(std::count(vistas.begin(), vistas.end(), "Carga"), 2) << "the start, then the scene asked for";
}

TEST(GameManagerInicio, DamagedStoreFileIsSetAsideAndTheGameStillStarts) {
    const std::string dir = TempDir("almacen-roto");
    // An SQLite database starts with a fixed text header, so a file filled with one repeated byte
    // cannot be opened as one.
    std::ofstream(dir + "/store.sqlite3", std::ios::binary) << std::string(4096, '\x5a');
    {
        Harness h{{.dataDir = dir}};
        GameManager& gm = CrearGameManager(h, false);
        // Creating the game state already reads the store, so a zero here shows that the reads
        // work on the replacement.
        EXPECT_EQ(gm.Estrellas(), 0);
        EXPECT_TRUE(h.StepUntilScene("Cinematica", 1.1f));
        gm.SetEstrellas(5);
        EXPECT_EQ(DatosJuego::Estrellas(), 5) << "the fresh store keeps new progress";
    }
    bool apartado = false;
    // The folder is searched after the harness has closed; any file with "damaged" in its name
    // counts as the one set aside.
    for (const auto& f : std::filesystem::directory_iterator(dir))
        apartado |= f.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_TRUE(apartado);
    std::filesystem::remove_all(dir);
}

// The progress has to be saved before the object is created, because creation is when the fields
// are filled. Age 7 belongs to level 1, and with no language saved the device's "de-DE" gives
// "de".
TEST(GameManagerInicio, CreationReadsTheSavedProgressAndBecomesTheInstance) {
    Harness h{{.language = "de-DE"}};
    DatosJuego::SetEstrellas(17);
    tiko::PrefijarEdad(h.engine(), 7);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& gm = CrearGameManager(h, false);
    EXPECT_EQ(GameManager::Instance(), &gm);
    EXPECT_EQ(gm.Estrellas(), 17);
    // The count of stars handed out starts level with the saved total, so stars from earlier
    // sessions do not look new.
    EXPECT_EQ(gm.EstrellasEntregadas, 17);
    EXPECT_EQ(gm.Edad(), 7);
    EXPECT_EQ(gm.Nivel(), 1);
    EXPECT_EQ(gm.ObtenerIdioma(), "de");
    EXPECT_EQ(gm.Escenario(), -1);
}

// A saved level that fails its check while the age survives: the play button would skip the age screen
// and every game would run at level -1. The level is worked out again from the age, and saved.
TEST(GameManagerInicio, ALostLevelIsWorkedOutAgainFromTheSavedAge) {
    struct Caso {
        const char* dano;
        int edad;
        std::function<void(rt::Store&)> danar;
        int nivel;
    };
    // The expected level follows from the age: 4 gives 0, 6 and 7 give 1, 9 gives 2. The fourth
    // row has a valid check, so its 7 is refused for lying outside 0 to 2 and not as damage. With
    // no age there is nothing to work from, and the level stays -1.
    const Caso casos[] = {
        {"check of the level edited", 7, [](rt::Store& s) { s.SetString("NivelCK", "AAAA"); }, 1},
        {"level value edited", 9, [](rt::Store& s) { s.SetInt("Nivel", 5); }, 2},
        {"level entry gone", 4, [](rt::Store& s) { s.DeleteKey("Nivel"); }, 0},
        {"a level outside the three, checked", 6, [](rt::Store&) { DatosJuego::SetNivel(7); }, 1},
        {"no age yet, no level", 0, [](rt::Store& s) { s.DeleteKey("Edad"); }, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dano);
        Harness h;
        // The damage must come after the age is set and before the game state is created. In the
        // row without an age this call is skipped.
        if (c.edad > 0) tiko::PrefijarEdad(h.engine(), c.edad);
        c.danar(h.engine().store());
        GameManager& gm = CrearGameManager(h, false);
        EXPECT_EQ(gm.Edad(), c.edad);
        EXPECT_EQ(gm.Nivel(), c.nivel);
        // Reading through DatosJuego verifies the check, so a level written without one would come
        // back as -1.
        EXPECT_EQ(DatosJuego::Nivel(), c.nivel) << "saved with a valid check";
    }
}

TEST(GameManagerInicio, InstanceIsClearedWithItsObject) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    h.engine().Destroy(gm.gameObject());
    // The check follows a step, so the object may be removed during the frame and not at once in
    // Destroy.
    h.Step();
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// No step runs between the setters and the reads, so each setter has to save at once and not at
// the end of a frame or scene.
TEST(GameManagerPropiedades, SavedPropertiesWriteThrough) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    gm.SetEstrellas(gm.Estrellas() + 6);
    gm.SetEdad(9);
    gm.SetNivel(2);
    gm.SeleccionarIdioma("fi");
    EXPECT_EQ(DatosJuego::Estrellas(), 6);
    EXPECT_EQ(DatosJuego::Edad(), 9);
    EXPECT_EQ(DatosJuego::Nivel(), 2);
    EXPECT_EQ(DatosJuego::Idioma(), "fi");
    EXPECT_EQ(gm.ObtenerIdioma(), "fi");
}

TEST(GameManagerPropiedades, PagesToTurnAreConsumedByReading) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    gm.SetPaginasAPasar(2);
    // This getter changes the state: it returns the pages and sets them to 0. A caller that needs
    // the number twice must keep it.
    EXPECT_EQ(gm.PaginasAPasar(), 2);
    EXPECT_EQ(gm.PaginasAPasar(), 0);
}

TEST(GameManagerPropiedades, LevelNameFollowsTheLevelAndStaysInsideTheTable) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    // Level -1 would index before the table, so the first name is used.
    EXPECT_EQ(gm.NombreNivel(), "fácil") << "no age yet (level -1)";
    gm.SetNivel(1);
    EXPECT_EQ(gm.NombreNivel(), "medio");
    gm.SetNivel(2);
    EXPECT_EQ(gm.NombreNivel(), "difícil");
}

TEST(GameManagerPropiedades, LevelByAge) {
    // The limits lie between 5 and 6 and between 7 and 8; both sides of each are listed. The
    // function is static and needs no game state.
    const std::pair<int, int> casos[] = {{1, 0}, {3, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 2}, {9, 2}, {99, 2}};
    for (auto [edad, nivel] : casos) EXPECT_EQ(GameManager::NivelPorEdad(edad), nivel) << "age " << edad;
}

TEST(GameManagerPropiedades, StageSwitchesTheMusicWhenThereIsAny) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    // The stage can be set before the music object exists, so the setter has to cope with its
    // absence.
    gm.SetEscenario(2);  // no audio object yet: only the field changes
    EXPECT_EQ(gm.Escenario(), 2);

    tiko::MusicManager* mm = nullptr;
    h.Build([&](rt::Engine& e) {
        rt::GameObject& o = e.CreateObject("MusicManager");
        mm = &o.AddComponent<tiko::MusicManager>();
        auto fuente = [&](const char* nombre) {
            return &e.CreateObject(nombre, &o.transform()).AddComponent<rt::AudioSource>();
        };
        mm->MenuMusic = fuente("Menu");
        // The position in this list is the stage number, so stage 1 plays the second source.
        mm->SelectionMusic = {fuente("Stage0"), fuente("Stage1"), fuente("Stage2")};
    });
    h.Step();
    gm.SetEscenario(1);
    EXPECT_EQ(mm->Current(), mm->SelectionMusic[1]);
    // Stage -1 stands for no stage and brings back the menu's music.
    gm.SetEscenario(-1);
    EXPECT_EQ(mm->Current(), mm->MenuMusic);
}

TEST(GameManagerDificultad, StreaksOfRightAndWrongAnswersStepTheDifficulty) {
    // The expected list holds the change returned after each single answer: 1 for harder, -1 for
    // easier, 0 for none.
    struct Caso {
        const char* nombre;
        std::vector<bool> respuestas;
        std::vector<int> esperado;
    };
    // The fourth right answer in a row gives 1 and the second wrong one gives -1. Either result
    // starts the count again, so a fifth right answer gives 0. In the third row the wrong answer
    // discards three right ones, and the step up comes only at the eighth answer, after four new
    // ones.
    const Caso casos[] = {
        {"four right", {true, true, true, true, true}, {0, 0, 0, 1, 0}},
        {"right, wrong, wrong", {true, false, false}, {0, 0, -1}},
        {"a wrong answer breaks the streak",
         {true, true, true, false, true, true, true, true},
         {0, 0, 0, 0, 0, 0, 0, 1}},
        {"a right answer breaks the errors", {false, true, false, false, false}, {0, 0, 0, -1, 0}},
    };
    for (const Caso& c : casos) {
        // The counters live in the game state, so each row needs a new one to start from zero.
        Harness h;
        GameManager& gm = CrearGameManager(h, false);
        std::vector<int> obtenido;
        for (bool r : c.respuestas) obtenido.push_back(gm.AjusteNivel(r));
        EXPECT_EQ(obtenido, c.esperado) << c.nombre;
    }
}

TEST(GameManagerDificultad, StreakCarriesOverFromOneGameToTheNext) {
    Harness h;
    GameManager& gm = CrearGameManager(h, false);
    // The first automatic scene change is let through here, so that it cannot interfere with the
    // Load that follows.
    h.StepUntilScene("Cinematica", 1.1f);
    EXPECT_EQ(gm.AjusteNivel(true), 0);  // a balloon answer
    h.Load("Menu");
    EXPECT_EQ(gm.AjusteNivel(true), 0);  // then three clock answers
    EXPECT_EQ(gm.AjusteNivel(true), 0);
    EXPECT_EQ(gm.AjusteNivel(true), 1);
}

// Members are initialised in the order of declaration, so the harness has to stay above the
// reference that is created from it. These tests run with the filled tables.
struct GameManagerTablas : ::testing::Test {
    Harness h;
    GameManager& gm = CrearGameManager(h);

    // A set lets shuffled lists be compared by content. It also hides repeats, so tests that care
    // about the count check the size as well.
    static std::set<std::string> Nombres(const tiko::CategoriaSO& c) {
        std::set<std::string> n;
        for (const auto& v : c.Variantes) n.insert(v.Nombre);
        return n;
    }
};

TEST_F(GameManagerTablas, ThemesAreClampedToTheThreeCategories) {
    ASSERT_EQ(gm.Categorias.size(), 3u);
    const auto frutas = Nombres(gm.Categorias[2]);
    // There are three categories, so theme 7 is brought down to index 2, the fruit.
    const tiko::CategoriaSO barajada = gm.Sorteo(7);
    EXPECT_EQ(barajada.NombreCategoria, "frutas");
    EXPECT_EQ(Nombres(barajada), frutas);
    EXPECT_EQ(barajada.Variantes.size(), 10u);
    const auto animales = Nombres(gm.Categorias[0]);
    // Theme -1 is raised to index 0. The draw is random, so it is repeated, and each result has to
    // be an animal.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(animales.count(gm.ElementoAlAzar(-1).Nombre));
}

TEST_F(GameManagerTablas, ShapeOfTheStageIsClampedToTheLastWithALogLine) {
    gm.SetEscenario(5);  // a stage past the three categories uses the last one
    EXPECT_EQ(gm.ObtenerForma(3), gm.Categorias[2].Variantes[3].Imagen);
    // This has to be checked before the call with 40, whose log line would make it fail. Bringing
    // the stage into range is silent; only the shape index is reported.
    EXPECT_FALSE(h.LogContains("La forma pedida esta fuera del rango"));
    EXPECT_EQ(gm.ObtenerForma(40), gm.Categorias[2].Variantes.back().Imagen);
    EXPECT_TRUE(h.LogContains("La forma pedida esta fuera del rango"));
    gm.SetEscenario(-1);
    // Without an argument the first shape is asked for, and stage -1 uses the first category.
    EXPECT_EQ(gm.ObtenerForma(), gm.Categorias[0].Variantes[0].Imagen);
}

TEST_F(GameManagerTablas, ColoursAreShuffledWholeOrDrawnOneByOne) {
    ASSERT_EQ(gm.Colores.size(), 8u);
    std::set<std::string> todos;
    for (const auto& c : gm.Colores) todos.insert(c.Nombre);
    const auto barajados = gm.SorteoColores();
    ASSERT_EQ(barajados.size(), 8u);
    std::set<std::string> vistos;
    for (const auto& c : barajados) vistos.insert(c.Nombre);
    EXPECT_EQ(vistos, todos);
    std::set<std::string> alAzar;
    // If the eight colours are drawn evenly, 200 draws miss a given one with a chance of about 3
    // in 10^12.
    for (int i = 0; i < 200; ++i) alAzar.insert(gm.ColorAlAzar().Nombre);
    EXPECT_EQ(alAzar, todos);
}

TEST_F(GameManagerTablas, MemoryPairsComeFromThePuzzlePictures) {
    ASSERT_EQ(gm.Puzles.Variantes.size(), 12u);
    // Asking for all 12 pictures makes the set of names independent of the draw: each picture has
    // to appear, and two of each give 24.
    const tiko::CategoriaSO pares = gm.SorteoMemory(12);
    EXPECT_EQ(pares.Variantes.size(), 24u);
    EXPECT_EQ(Nombres(pares), Nombres(gm.Puzles));
}

TEST_F(GameManagerTablas, StickersAreFoundByNameAndUnknownOnesCountAsGifts) {
    // The starting values differ from what the first call must write, so an output left untouched
    // is noticed.
    int estrellas = -1, paginas = -1;
    bool valorar = true;
    EXPECT_TRUE(gm.ObtenerCromo("whale", estrellas, valorar, paginas));
    EXPECT_EQ(estrellas, 16);
    EXPECT_FALSE(valorar);
    EXPECT_TRUE(gm.ObtenerCromo("heart", estrellas, valorar, paginas));
    EXPECT_TRUE(valorar);
    // A false result still fills all three outputs, with 0 stars, the gift mark and 0 pages, so a
    // caller that ignores the result does not read old values.
    EXPECT_FALSE(gm.ObtenerCromo("yeti", estrellas, valorar, paginas));
    EXPECT_EQ(estrellas, 0);
    EXPECT_TRUE(valorar);
    EXPECT_EQ(paginas, 0);
}

// The designer's tables must match the shipped pictures and the album's layout.
TEST_F(GameManagerTablas, StickerTableCoversTheAlbumPicturesWithRisingThresholds) {
    std::set<std::string> dibujos, nombres;
    // rfind with position 0 tests for a prefix, and "sticker_" has 8 characters, so substr(8)
    // leaves the sticker's name.
    for (const std::string& p : h.engine().assets().ListPictures())
        if (p.rfind("sticker_", 0) == 0) dibujos.insert(p.substr(8));
    int gift = 0, anterior = 0;
    for (size_t i = 0; i < gm.cromos.size(); ++i) {
        const tiko::CromoColeccion& c = gm.cromos[i];
        SCOPED_TRACE(c.Nombre);
        nombres.insert(c.Nombre);
        // The pages the album turns to a sticker are those of the page it lies on in the album.
        EXPECT_EQ(c.PaginasAPasar, tiko::AlbumLayout::PaginasAPasar(static_cast<int>(i)));
        // The gift is not earned with stars, so it is left out of the rising order. Its name and
        // pages have been checked by then.
        if (c.Valorar) {
            ++gift;
            continue;
        }
        // Starting from 0 and comparing strictly, this rejects equal thresholds as well as falling
        // ones.
        EXPECT_GT(c.Estrellas, anterior);
        anterior = c.Estrellas;
    }
    // Equal sets catch both a picture without a table entry and an entry without a picture.
    EXPECT_EQ(nombres, dibujos);
    EXPECT_EQ(gift, 1);
    EXPECT_GE(gm.cromos.size() - 1, 16u);
    EXPECT_TRUE(gm.cromos.front().Valorar) << "the gift is the first sticker the album shows";
    EXPECT_GE(gm.cromos[1].Estrellas, 4);
    // After the loop this variable holds the highest threshold, and 15 games of 10 stars give 150.
    EXPECT_LE(anterior, 150) << "reachable within a play-through of 15 games of up to 10 stars";
}

TEST_F(GameManagerTablas, EveryPictureOfTheTablesExists) {
    std::vector<const tiko::CategoriaSO*> categorias{&gm.Puzles};
    for (const auto& c : gm.Categorias) categorias.push_back(&c);
    for (const tiko::CategoriaSO* c : categorias) {
        for (const tiko::VarianteSO& v : c->Variantes) {
            SCOPED_TRACE(c->NombreCategoria + " " + v.Nombre);
            // This must be an ASSERT, because the next lines use both pointers.
            ASSERT_TRUE(v.Imagen && v.ImagenContar);
            EXPECT_TRUE(h.engine().assets().HasPicture(v.Imagen->name()));
            EXPECT_TRUE(h.engine().assets().HasPicture(v.ImagenContar->name()));
        }
    }
    // The counting picture's name is built from the category, the animal and the ending "_count".
    EXPECT_EQ(gm.Categorias[0].Variantes[0].ImagenContar->name(), "animals_dog_count");
}

TEST_F(GameManagerTablas, LanguagesWithTheirOwnFont) {
    const std::pair<const char*, const char*> casos[] = {
        {"ru", "DejaVu Sans"}, {"cs", "Noto Sans CJK SC"}, {"ct", "Noto Sans CJK TC"}, {"ko", "Noto Sans CJK KR"}};
    for (auto [idioma, familia] : casos) {
        gm.SeleccionarIdioma(idioma);
        auto fuente = gm.ObtenerFuente();
        ASSERT_TRUE(fuente) << idioma;
        EXPECT_EQ(fuente->family, familia) << idioma;
        EXPECT_TRUE(fuente->bold) << idioma << ": drawn in the same weight as the Latin labels";
    }
    gm.SeleccionarIdioma("cs");
    EXPECT_EQ(gm.ObtenerFuente()->name, "asia");
    gm.SeleccionarIdioma("ru");
    EXPECT_EQ(gm.ObtenerFuente()->name, "ruso");
    // These languages get a null font, so callers have to test the result before using it.
    for (const char* idioma : {"es", "en", "fr", "da"}) {
        gm.SeleccionarIdioma(idioma);
        EXPECT_FALSE(gm.ObtenerFuente()) << idioma;
    }
}

TEST(GameManagerVacio, EmptyTablesGiveEmptyResultsInsteadOfReadingOutside) {
    Harness h;
    // The designer tables are not filled, so every draw below meets an empty list. Lists come back
    // empty, pictures null and names blank, and callers can test for that.
    GameManager& gm = CrearGameManager(h, false);
    EXPECT_TRUE(gm.Sorteo(1).Variantes.empty());
    EXPECT_EQ(gm.ElementoAlAzar(0).Imagen, nullptr);
    EXPECT_EQ(gm.ObtenerForma(2), nullptr);
    EXPECT_TRUE(gm.SorteoColores().empty());
    EXPECT_EQ(gm.ColorAlAzar().Nombre, "");
    EXPECT_TRUE(gm.SorteoMemory(3).Variantes.empty());
}

}  // namespace
