// Named colours, and the ramp of shades that every colour brings with it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/source.h"

namespace bake {

// So many steps lighter and warmer, or, when negative, darker and cooler.
Color Shade(Color color, float steps);

class Palette {
public:
    // Takes the lines "color NAME VALUE [NAME VALUE...]" out of the list and learns them. A name can be given again.
    void Learn(std::vector<Line>& lines);

    // A name or a hex colour, then any steps of shade and an opacity in percent: "brick", "#3aa0e8-1.5", "ink+1/40".
    Color Resolve(const Field& field) const;
    bool Knows(const std::string& text) const;

private:
    // As written, so that a colour which is made from another follows when that is given again.
    std::map<std::string, std::string> colors_{{"clear", "#00000000"}};
};

}  // namespace bake
