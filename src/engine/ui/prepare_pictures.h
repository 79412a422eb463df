// Asking ahead for what a part of the scene will draw.
#pragma once

#include "engine/scene/object.h"

// Has workers decode the packaged pictures that the renderers and interface graphics of `root` and below it draw, so
// that they are on the graphics card before they first show (see Texture::Prepare). With inactive objects, also what
// may show later on.
void PreparePictures(const Object& root, Inactive inactive);
