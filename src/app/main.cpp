// Tiko: the program. The runtime runs the loop; the game registers its scenes.

#include "app/Program.h"

int main(int argc, char** argv) {
    return tiko::RunProgram(argc, argv);
}
