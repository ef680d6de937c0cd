#include "menu/BotonCaballito.h"

#include "platform/Animator.h"

namespace tiko {

BotonCaballito::BotonCaballito() {
    Expose("TikoRespira", [this] { TikoRespira(); });
    Expose("TikoParado", [this] { TikoParado(); });
}

void BotonCaballito::TikoRespira() {
    if (_animTiko) _animTiko->Play("TikoFrutaRespirando", 0, 0);
}

void BotonCaballito::TikoParado() {
    if (_animTiko) _animTiko->Play("Neutro", 0, 0);
}

}  // namespace tiko
