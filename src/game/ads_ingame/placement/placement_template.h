// The requesters of ad boards that the block world holds: the city's anchors and the placer over open water.
#pragma once

class Object;

void AddAdPlacements(Object& root);
