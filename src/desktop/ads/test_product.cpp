/*
 * Builds picture paths from a product's id and hands out products from a fixed table, by turn.
 */
#include "desktop/ads/test_product.h"

#include <fmt/format.h>

namespace desktop {

// For the soda, "_icon" gives "desktop/ads/soda_icon", and no suffix gives "desktop/ads/soda".
std::string TestProduct::Picture(std::string_view suffix) const { return fmt::format("desktop/ads/{}{}", id, suffix); }

const TestProduct& TestProduct::InTurn(int turn) {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // returned reference.
    static const TestProduct kProducts[] = {
        {"balloon", "Puffaloon", "See it all from up here", "Sunrise balloon rides, with breakfast in the basket.",
         "Book a ride", "Puffaloon Airways", "$49", 4.8},
        {"soda", "Fizzwick", "Sunshine in a can", "Real lemons, a million bubbles and nothing else.", "Grab a can",
         "Fizzwick Springs", "$1.20", 4.5},
        {"train", "Chuffwood", "All aboard for playtime", "Wooden trains, painted by hand and built to be passed on.",
         "See the sets", "Chuffwood Toy Works", "$24", 4.9},
        {"doughnut", "Doughmont", "A hole lot of happy", "Glazed at dawn and at your door while still warm.",
         "Order a box", "Doughmont Bakery", "$8", 4.7},
        {"plant", "Sproutkin", "A friend that grows on you", "Cheerful house plants that forgive a forgotten watering.",
         "Adopt one", "Sproutkin Nursery", "$12", 4.6},
        {"sneaker", "Boundabout", "Put a spring in it",
         "Featherlight shoes for people who take the stairs two at a time.", "Try them on", "Boundabout Footwear",
         "$59", 4.4},
    };
    // With six products, turn 7 gives index 1, the soda. The size is unsigned, so a negative turn
    // is converted before the division and the index still falls within the table.
    return kProducts[turn % std::size(kProducts)];
}

}  // namespace desktop
