// The place for analytics of the game's own. This build has none.
#pragma once

class AnaLyticHelper {};
