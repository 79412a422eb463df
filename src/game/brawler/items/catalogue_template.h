// All that the brawler's fighters can carry and wear.
#pragma once

class Object;

namespace brawlix {

// The four managers with their records, and the SkinDieManager.
void AddCatalogue(Object& root);

}  // namespace brawlix
