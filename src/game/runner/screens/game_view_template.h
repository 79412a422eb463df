// The in-run view: the score and pause button, the tutorial's lessons, the count down to resuming, and the continue
// and pause popups.
#pragma once

class Object;

namespace runner {

class GameViewScript;

GameViewScript& AddGame(Object& canvas);

}  // namespace runner
