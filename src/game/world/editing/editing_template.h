// What lets the player touch the world.
#pragma once

class Object;

// Adds the block cursor, the panel behind the interface that takes the touches, and the marks that answer them.
void AddEditing(Object& root);
