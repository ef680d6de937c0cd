// The start-up: the loading scene holds the logo scene back a moment, the logo scene plays the
// studio's jingle and, 2.5 s later, the voice (whose object outlives the scene), and the game moves on
// one second after the logo appears. Also the spinner and the full-screen fade.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "core/Fundido.h"
#include "core/GameManager.h"
#include "core/Load.h"
#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;

struct ArranqueTest : ::testing::Test {
    Harness h;

    float Momento(const std::string& clip) {
        for (const auto& s : h.engine().audio().oneShots())
            if (s.clip == clip) return s.time;
        return -1;
    }
    // Runs the start-up to the logo scene; returns the moment it opened.
    float HastaElLogo() {
        h.Load("Carga");
        EXPECT_TRUE(h.StepUntilScene("company", 2));
        return h.engine().time().unscaledTime();
    }
};

TEST_F(ArranqueTest, TheLoadingSceneSpinsAndReleasesTheLogoSceneAfterItsMinimumTime) {
    h.Load("Carga");
    GameObject* icono = h.Find("Cargando");
    ASSERT_NE(icono, nullptr);
    h.StepSeconds(0.5f);
    EXPECT_EQ(h.engine().scenes().activeScene(), "Carga");
    EXPECT_NEAR(icono->transform().localEulerAngles().z, 80.f * 0.5f, 3.f);
    EXPECT_TRUE(h.StepUntilScene("company", 0.5f));
}

TEST_F(ArranqueTest, TheLogoPlaysTheJingleAtOnceTheVoiceLaterAndTheGameMovesOnAfterOneSecond) {
    const float logo = HastaElLogo();
    h.Step(2);
    const float jingle = Momento("Vantok");
    ASSERT_GE(jingle, 0.f);
    EXPECT_NEAR(jingle, logo, 0.05f);
    EXPECT_TRUE(h.engine().application().keepingScreenOn());
    ASSERT_NE(tiko::GameManager::Instance(), nullptr);
    ASSERT_NE(tiko::MusicManager::Instance(), nullptr);

    // First run: the intro, one second after the logo.
    EXPECT_TRUE(h.StepUntilScene("Cinematica", 1.2f));
    EXPECT_NEAR(h.engine().time().unscaledTime() - logo, 1.f, 0.1f);
    EXPECT_NE(h.Find("Logo"), nullptr);  // the voice's object came along
    EXPECT_EQ(Momento("VozLogo"), -1.f);

    h.StepSeconds(2);
    const float voz = Momento("VozLogo");
    ASSERT_GE(voz, 0.f);
    EXPECT_NEAR(voz - jingle, 2.5f, 0.05f);

    h.StepSeconds(4);  // seven seconds after the logo opened
    EXPECT_EQ(h.Find("Logo"), nullptr);
    EXPECT_NE(h.Find("GameManager"), nullptr);
    EXPECT_NE(h.Find("MusicManager"), nullptr);
}

TEST_F(ArranqueTest, WithTheSoundOffTheLogoIsSilentAndKeepsItsTimings) {
    tiko::DatosJuego::SetSonido(false);
    const float logo = HastaElLogo();
    EXPECT_TRUE(h.StepUntilScene("Cinematica", 1.2f));
    EXPECT_NEAR(h.engine().time().unscaledTime() - logo, 1.f, 0.1f);
    h.StepSeconds(7);
    EXPECT_TRUE(h.engine().audio().oneShots().empty());
    EXPECT_TRUE(h.engine().audio().Playing().empty());
    EXPECT_EQ(h.Find("Logo"), nullptr);
}

TEST_F(ArranqueTest, OpeningTheLogoSceneAgainKeepsTheOneGameStateAndAudioObjectAndMovesOnAgain) {
    HastaElLogo();
    h.StepUntilScene("Cinematica", 1.2f);
    tiko::GameManager* gm = tiko::GameManager::Instance();
    tiko::MusicManager* mm = tiko::MusicManager::Instance();
    for (int visita = 2; visita <= 3; ++visita) {
        SCOPED_TRACE(visita);
        h.Load("company");
        h.Step(2);
        EXPECT_EQ(tiko::GameManager::Instance(), gm);
        EXPECT_EQ(tiko::MusicManager::Instance(), mm);
        EXPECT_EQ(h.engine().FindObjectsOfType<tiko::GameManager>(true).size(), 1u);
        EXPECT_EQ(h.engine().FindObjectsOfType<tiko::MusicManager>(true).size(), 1u);
        // The intro has been seen: the menu, one second after the logo, as on any later start.
        EXPECT_TRUE(h.StepUntilScene("Menu", 1.2f));
    }
}

// ---------------------------------------------------------------- spinner and fade

TEST(Fundido, CoversTheWholeScreenWithItsColourAtTheAnimatedOpacity) {
    Harness h{{.width = 320, .height = 180, .registerGameScenes = false}};
    tiko::Fundido* fundido = nullptr;
    h.Build([&](Engine& e) {
        tiko::kit::Camera(e, {.background = Color::Hex("#ffffff")});
        tiko::kit::Sprite(e, {.name = "Estrella", .picture = "star", .scale = 3.f});
        GameObject& o = e.CreateObject("Fundido");
        fundido = &o.AddComponent<tiko::Fundido>();
        fundido->FadeColor = Color::Hex("#1d7bd8");
        // A scene animation drives it: from covered to clear in one second.
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Aclarar";
        clip->length = 1;
        clip->KeyFloat("", "Alpha", {{0, 1}, {1, 0}});
        auto c = std::make_shared<AnimatorController>();
        c->State("Aclarar", clip);
        o.AddComponent<Animator>().controller = c;
    });
    auto pixel = [&](int x, int y) {
        Image img = h.engine().Screenshot();
        const uint8_t* p = img.pixel(x, y);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    auto cerca = [](const std::vector<int>& a, const std::vector<int>& b) {
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 8) return false;
        return true;
    };
    h.Step();                                                // one frame into the clearing: still all but covered
    EXPECT_TRUE(cerca(pixel(5, 5), {0x1d, 0x7b, 0xd8}));     // a corner
    EXPECT_TRUE(cerca(pixel(160, 90), {0x1d, 0x7b, 0xd8}));  // over the star
    h.StepSeconds(0.5f);
    const auto mitad = pixel(5, 5);
    EXPECT_NEAR(mitad[0], (0x1d + 0xff) / 2, 12);
    EXPECT_NEAR(mitad[2], (0xd8 + 0xff) / 2, 12);
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(fundido->Alpha, 0.f);
    EXPECT_EQ(pixel(5, 5), (std::vector<int>{255, 255, 255}));
}

TEST(Load, TurnsItsObjectAboutTheViewAxisOnGameTime) {
    Harness h{{.registerGameScenes = false}};
    tiko::Load* giro = nullptr;
    h.Build([&](Engine& e) { giro = &e.CreateObject("Spinner").AddComponent<tiko::Load>(); });
    h.StepSeconds(1);
    EXPECT_NEAR(giro->transform().localEulerAngles().z, 80.f, 1.5f);
    h.engine().time().SetTimeScale(0);
    h.StepSeconds(1);
    EXPECT_NEAR(giro->transform().localEulerAngles().z, 80.f, 1.5f);
}

}  // namespace
