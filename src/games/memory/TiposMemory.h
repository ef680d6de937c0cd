#pragma once
// The four memory games one scene plays, chosen when it starts.

namespace tiko {

enum class TiposMemory {
    parejas = 0,       // picture pairs, from the sticker album: the album card's picture on the backs
    frutas = 1,        // fruit pairs
    instrumentos = 2,  // instrument pairs
    operaciones = 3,   // four operations to be matched with their results
};

}  // namespace tiko
