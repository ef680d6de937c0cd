#pragma once
// The pieces of one nest of the counting game, as the scene lays them out.

namespace rt {
class Animator;
class Collider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace tiko {

struct Nido {
    rt::TextMesh* _textoOperacion = nullptr;       // the exercise written on the nest
    rt::TextMesh* _textoCantidad = nullptr;        // how many birds are in the nest
    rt::SpriteRenderer* _fondoCantidad = nullptr;  // behind the count, tinted with the nest colour
    rt::SpriteRenderer* _muestraColor = nullptr;   // the nest colour's sample (with its marking)
    rt::SpriteRenderer* _madre = nullptr;          // the mother bird, tinted with the nest colour; may be absent
    rt::Animator* _feedbackPositivo = nullptr;     // bool "Permanente", trigger "Pop"
    rt::Animator* _feedbackNegativo = nullptr;     // trigger "Pop", bool "Desaparecer"
    rt::Animator* _botonComprobar = nullptr;       // bool "Loop" makes it pulse
    rt::SpriteRenderer* _spriteDedo = nullptr;     // the finger that points at the check button
    rt::Collider2D* _colliderNido = nullptr;       // the nest's area (tag "Nido1")
    rt::TextMesh* _interrogacion = nullptr;        // the question mark after the exercise
};

}  // namespace tiko
