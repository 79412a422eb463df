// The pieces of the block world's root.
#pragma once

class BlockWorld;
class Object;

// The voxel environment with all kinds of block, but nobody in it.
BlockWorld& AddBlockWorld(Object& root);
