// Copies the remote switches of the game's own features into the stored settings.
#pragma once

class FIRParserOtherConfig {
public:
    // Throws for a malformed number.
    static void parserInGameConfig();
};
