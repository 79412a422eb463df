// The shop popup on the brawler's canvas, inactive until the menu's shop button opens it, and the stage of its preview
// character, far from the arena on Constant::layerPreview with a camera of its own.
#pragma once

class Object;

namespace brawlix {

// `world` is where the preview's stage goes.
Object& AddPopupShop(Object& canvas, Object& world);

}  // namespace brawlix
