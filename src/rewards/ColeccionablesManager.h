#pragma once
// The sticker album's one owner of state ("Coleccion"). Its buttons send it words ("FichaAdelante",
// "Puzzle", "Atras" ...); it reads each by its state, turns the album's pages, opens a sticker's picture
// game, answers the grown-ups' corner and leaves for the menu. Opening the album marks the child as in
// the album, so that the picture memory comes back here.

#include <string>

#include "core/Capas.h"
#include "platform/Component.h"

namespace rt {
class Animator;
}

namespace tiko {

class Album;
class BotonFicha;
class ContadorEstrellas;
class GameManager;
class MusicManager;

class ColeccionablesManager : public rt::Component {
  public:
    enum class Estados {
        inicial = 0,        // opening, until the first page turn ends
        pasandoPagina = 1,  // a leaf turns
        esperandoEntrada = 2,
        cargando = 3,   // a scene is being loaded: every word is ignored
        valorando = 4,  // the grown-ups' corner is open
    };
    static constexpr float kRetrasoSalida = 1.f;   // the exit animation before a scene load
    static constexpr float kRetrasoRecarga = 2.f;  // after the store page opened, the album opens again

    ColeccionablesManager();

    // ---- set in the scene
    Album* _album = nullptr;
    BotonFicha* _botonAdelante = nullptr;
    BotonFicha* _botonAtras = nullptr;
    int _mascaraBotones = Capas::MascaraBotones;  // the buttons' layers
    BotonFicha* _botonValorar = nullptr;          // the grown-ups' corner: not shown without a store page

    Estados estado = Estados::inicial;

    // The single entry of the album's words.
    bool EntradaMenu(const std::string& entrada) { return MaquinaEstados(entrada); }
    bool MaquinaEstados(const std::string& entrada);
    // Told by the album when turning is over, with whether it lies open at its first or last spread.
    void FinPasarPagina(bool primeraPagina, bool ultimaPagina);
    // The album's opening animation hands the stars earned since the last delivery to the star counter.
    void EntregarEstrellas();

    const std::string& Escena() const { return _escena; }

    void Start() override;
    void Update() override;

  private:
    void Salir(const std::string& escena);
    void Disparar(const char* trigger);
    void Sonar(const char* efecto);

    rt::Animator* _animator = nullptr;
    ContadorEstrellas* _contadorEstrellas = nullptr;
    std::string _escena;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    bool _saliendo = false;
};

}  // namespace tiko
