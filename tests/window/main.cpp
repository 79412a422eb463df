// brickmoor-scene NAME: a scene of tests/scenes in the real window, under the game's own main loop.

#include "app/app.h"

int main(int argc, char** argv) { return RunApp(argc > 1 ? argv[1] : ""); }
