// The score card after a run: the score and best score, two offer bars, and the buttons home and to play again.
#pragma once

class Object;

namespace runner {

class MenuTransitionsController;
class ScoreCardScript;

ScoreCardScript& AddScoreCard(Object& canvas, MenuTransitionsController& menus);

}  // namespace runner
