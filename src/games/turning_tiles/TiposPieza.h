#pragma once
// How a tile of the turning-tiles game turns: about the horizontal axis lifting as it goes, about the
// vertical axis shifting sideways, or about the horizontal axis with a bob towards the viewer.

namespace tiko {

enum class TiposPieza : int {
    vertical = 0,
    horizontal = 1,
    cenral = 2,
};

}  // namespace tiko
