// The player as part of the block world's root.
#pragma once

class Object;
class Player;

// Adds the body with its figure and the main camera, whose object is the world's distance anchor. Also says which of
// the world's physics layers meet.
Player& AddPlayer(Object& world);
