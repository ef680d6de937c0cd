// Exercise draws: every kind with every flag combination the games use, bounds never exceeded over
// many seeded draws, the cap of 12, the texts with and without blanks and " =", and stray steps.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/AjusteParametrosSO.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::AjusteParametrosSO;
using tiko::TipoOperacion;

AjusteParametrosSO Ajuste(TipoOperacion tipo, int min1, int max1, int min2 = 0, int max2 = 0, int min3 = 0,
                          int max3 = 0) {
    AjusteParametrosSO a;
    a.tipoOperacion = tipo;
    a.operando1Min.fill(min1);
    a.operando1Max.fill(max1);
    a.operando2Min.fill(min2);
    a.operando2Max.fill(max2);
    a.operando3Min.fill(min3);
    a.operando3Max.fill(max3);
    return a;
}

struct Flags {
    bool limitar, signoIgual, espacios;
};
// The counting game, the clock and balloon games, and the memory game.
const Flags kLlamadas[] = {{true, true, true}, {false, false, true}, {false, false, false}};

std::string Patron(const char* simbolo, const Flags& f) {
    const std::string s = f.espacios ? std::string(" [") + simbolo + "] " : std::string("[") + simbolo + "]";
    return "^(\\d+)" + s + "(\\d+)" + (f.signoIgual ? " =" : "") + "$";
}

TEST(SortearOperacion, TwoOperandKindsStayInTheirRangesAndAnswerTheirText) {
    struct Caso {
        TipoOperacion tipo;
        const char* simbolo;
        AjusteParametrosSO ajuste;
    };
    const Caso casos[] = {
        {TipoOperacion::suma, "+", Ajuste(TipoOperacion::suma, 1, 9, 1, 9)},
        {TipoOperacion::resta, "-", Ajuste(TipoOperacion::resta, 2, 15, 1, 6)},
        {TipoOperacion::multiplicacion, "x", Ajuste(TipoOperacion::multiplicacion, 1, 6, 1, 5)},
        {TipoOperacion::division, ":", Ajuste(TipoOperacion::division, 1, 5, 1, 14)},
    };
    Harness h{{.seed = 7}};
    for (const Caso& c : casos) {
        for (const Flags& f : kLlamadas) {
            SCOPED_TRACE(std::string(c.simbolo) + (f.limitar ? " limited" : "") + (f.signoIgual ? " =" : "") +
                         (f.espacios ? " spaced" : ""));
            const std::regex patron(Patron(c.simbolo, f));
            for (int i = 0; i < 300; ++i) {
                int resultado = -1;
                std::string texto;
                c.ajuste.SortearOperacion(3, resultado, texto, f.limitar, f.signoIgual, f.espacios);
                std::smatch m;
                ASSERT_TRUE(std::regex_match(texto, m, patron)) << "'" << texto << "'";
                const int x = std::stoi(m[1]), y = std::stoi(m[2]);
                const AjusteParametrosSO& a = c.ajuste;
                switch (c.tipo) {
                    case TipoOperacion::suma:
                        EXPECT_EQ(resultado, x + y);
                        EXPECT_TRUE(x >= 1 && x <= 9 && y >= 1 && y <= 9) << texto;
                        if (f.limitar) {
                            EXPECT_LE(resultado, 12) << texto;
                        }
                        break;
                    case TipoOperacion::resta:
                        EXPECT_EQ(resultado, x - y);
                        EXPECT_GE(resultado, 1) << texto;
                        EXPECT_TRUE(y >= 1 && y <= 6 && x <= a.operando1Max[3]) << texto;
                        break;
                    case TipoOperacion::multiplicacion:
                        EXPECT_EQ(resultado, x * y);
                        EXPECT_TRUE(x >= 1 && x <= 6 && y >= 1 && y <= 5) << texto;
                        if (f.limitar) {
                            EXPECT_LE(resultado, 12) << texto;
                        }
                        break;
                    default:  // division: the dividend is a product, so it is always exact
                        EXPECT_EQ(x % y, 0) << texto;
                        EXPECT_EQ(resultado, x / y);
                        EXPECT_TRUE(y >= 1 && y <= 5 && resultado >= 1 && resultado <= 14) << texto;
                        if (f.limitar) {
                            EXPECT_LE(resultado, 12) << texto;
                        }
                        break;
                }
            }
        }
    }
}

TEST(SortearOperacion, CountingExcludesItsUpperBoundAndEndsWithABlank) {
    Harness h;
    const AjusteParametrosSO a = Ajuste(TipoOperacion::conteo, 1, 5);
    std::set<int> vistos;
    for (const Flags& f : kLlamadas) {
        for (int i = 0; i < 200; ++i) {
            int r = 0;
            std::string texto;
            a.SortearOperacion(0, r, texto, f.limitar, f.signoIgual, f.espacios);
            EXPECT_EQ(texto, std::to_string(r) + " ") << "no \" =\" for a count";
            vistos.insert(r);
        }
    }
    EXPECT_EQ(vistos, (std::set<int>{1, 2, 3, 4}));
}

TEST(SortearOperacion, LimitedSumLowersTheSecondOperandsBound) {
    Harness h;
    const AjusteParametrosSO a = Ajuste(TipoOperacion::suma, 9, 9, 1, 9);
    std::set<int> segundos;
    for (int i = 0; i < 200; ++i) {
        int r = 0;
        std::string texto;
        a.SortearOperacion(2, r, texto, true);
        segundos.insert(r - 9);
    }
    EXPECT_EQ(segundos, (std::set<int>{1, 2, 3}));
}

TEST(SortearOperacion, LimitedDifferenceCapsTheMinuendAboveTheFirstDraw) {
    Harness h;
    const AjusteParametrosSO a = Ajuste(TipoOperacion::resta, 1, 40, 1, 3);
    int mayor = 0;
    for (int i = 0; i < 400; ++i) {
        int r = 0;
        std::string texto;
        a.SortearOperacion(0, r, texto, true);
        const int minuendo = std::stoi(texto);
        mayor = std::max(mayor, minuendo);
        EXPECT_LE(minuendo, 40);
    }
    EXPECT_LE(mayor, 40);
    EXPECT_GT(mayor, 13) << "the cap is relative to the first draw, not 12";
}

TEST(SortearOperacion, ExactDivisionText) {
    Harness h;
    const AjusteParametrosSO a = Ajuste(TipoOperacion::division, 3, 3, 4, 4);
    int r = 0;
    std::string texto;
    a.SortearOperacion(0, r, texto, true, true, true);
    EXPECT_EQ(texto, "12 : 3 =");
    EXPECT_EQ(r, 4);
    a.SortearOperacion(0, r, texto, false, false, false);
    EXPECT_EQ(texto, "12:3");
}

TEST(SortearOperacion, MixedExercisesPackTheirNumbersAndStayWithinTwelve) {
    Harness h{{.seed = 3}};
    const AjusteParametrosSO a = Ajuste(TipoOperacion::combinadas, 2, 9, 2, 9, 0, 9);
    const std::regex patron("^(\\d+)\\+(\\d+)-(\\d+)( =)?$");
    for (const Flags& f : kLlamadas) {
        for (int i = 0; i < 300; ++i) {
            int r = 0;
            std::string texto;
            a.SortearOperacion(1, r, texto, f.limitar, f.signoIgual, f.espacios);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(texto, m, patron)) << "'" << texto << "'";
            EXPECT_EQ(m[4].matched, f.signoIgual);
            const int x = std::stoi(m[1]), y = std::stoi(m[2]), z = std::stoi(m[3]);
            EXPECT_EQ(r, x + y - z);
            EXPECT_GE(r, 0);
            EXPECT_LE(z, 9);
            if (f.limitar) {
                EXPECT_LE(r, 12) << texto;
            }
        }
    }
}

TEST(SortearOperacion, ColoursDrawNoExercise) {
    Harness h;
    const AjusteParametrosSO a = Ajuste(TipoOperacion::colores, 1, 8);
    int r = 5;
    std::string texto;
    a.SortearOperacion(0, r, texto, true, true, true);
    EXPECT_EQ(texto, "  =");
    EXPECT_EQ(r, 0);
    a.SortearOperacion(0, r, texto, false, false, true);
    EXPECT_EQ(texto, " ");
}

TEST(SortearOperacion, StepsOutsideTheTableAreClampedToItsEnds) {
    Harness h;
    AjusteParametrosSO a = Ajuste(TipoOperacion::suma, 0, 0, 0, 0);
    for (int paso = 0; paso < AjusteParametrosSO::kPasos; ++paso) {
        a.operando1Min[static_cast<size_t>(paso)] = a.operando1Max[static_cast<size_t>(paso)] = paso + 1;
    }
    const std::pair<int, int> casos[] = {{-4, 1}, {0, 1}, {2, 3}, {5, 6}, {6, 6}, {100, 6}};
    for (auto [paso, primero] : casos) {
        int r = 0;
        std::string texto;
        a.SortearOperacion(paso, r, texto, false);
        EXPECT_EQ(texto, std::to_string(primero) + " + 0 =") << "step " << paso;
    }
}

TEST(AjusteParametrosSO, SymbolsAndSamplesByKind) {
    struct Caso {
        TipoOperacion tipo;
        const char* simbolo;
        const char* ejemplo;
    };
    const Caso casos[] = {
        {TipoOperacion::conteo, "...", "3 "},      {TipoOperacion::suma, "+", "2 + 1 ="},
        {TipoOperacion::resta, "-", "4 - 1 ="},    {TipoOperacion::multiplicacion, "x", "3 x 1 ="},
        {TipoOperacion::division, ":", "9 : 3 ="}, {TipoOperacion::combinadas, "+-", "2+4-3 ="},
        {TipoOperacion::colores, " ", " "},
    };
    for (const Caso& c : casos) {
        AjusteParametrosSO a;
        a.tipoOperacion = c.tipo;
        EXPECT_EQ(a.SimboloOperacion(), c.simbolo);
        EXPECT_EQ(a.OperacionEjemplo(), c.ejemplo);
    }
}

}  // namespace
