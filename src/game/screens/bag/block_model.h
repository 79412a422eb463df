// Pictures of the blocks that stand in the world as objects of their own.
#pragma once

class UIMeshRenderer;

// Shows the block's object at rest, without running any of its behaviour. A block without one shows nothing.
void ShowBlockModel(UIMeshRenderer& picture, int blockId);

// The block whose looks stand for this one: itself, unless it is the animated form of another.
int PicturedBlock(int blockId);
