// Asking ahead for what a part of the scene will draw.
#pragma once

#include "engine/scene/object.h"

// Has workers decode the packaged pictures that the renderers and interface graphics of `root` and below it draw, so
// that they are on the graphics card before they first show (see Texture::Prepare). With inactive objects, also what
// may show later on.
void PreparePictures(const Object& root, Inactive inactive);

// Keeps the pictures that `root` and below it draw, hidden parts included, on the graphics card once they are there
// (see Texture::StayOnGraphicsCard).
void KeepPicturesOnGraphicsCard(const Object& root);
