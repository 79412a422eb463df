// The shared materials of the interface, beside Material::ForInterface.
#pragma once

class Material;

namespace ui {

Material& GreyPictureMaterial();
// These two draw from the glyph atlas.
Material& LetterMaterial();
Material& WorldLetterMaterial();
// Lit from the viewer's upper left, whatever the time of day.
Material& ModelMaterial();

}  // namespace ui
