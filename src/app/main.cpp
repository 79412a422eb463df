/*
 * Runs the game from its start-up scene and exits with RunApp's status.
 */
#include "app/app.h"

int main() { return RunApp(); }
