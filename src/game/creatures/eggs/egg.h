// A placed egg. It counts down a day by the wall clock, and then hatches into an animal that the player owns. The
// animal and the egg's block are kept in two files; while it hatches, its stored time gives way to the serial number of
// the animal that it gives, so that an egg found again after the game ended between the two gives its animal once.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "game/world/items/world_item.h"

namespace ui {
class WorldText;
}

class Egg : public Vantrel::Item {
public:
    Ref<ui::WorldText> text;  // set by the template

    // From its start on.
    int EggId = 0;  // that of its block
    Vec3 position;  // the middle of its cell

    TimeSpan Remaining() const;
    // "23:59:59"
    std::string Countdown() const;
    void DownTime(int hour);
    void OnHatching();

    // The time is kept for its cell: an egg that is put there again counts on.
    void PickItem() override;
    void AddItem() const;
    bool OnClickItem() override;

private:
    void AtStart() override;
    void EachFrame() override;

    std::string StoredKey() const;
    void SetStartDay(DateTime day);
    void notiEgg(int timewhenSecond) const;

    DateTime startDay_;
    std::optional<int> hatchedInto_;  // the serial number of its animal, once it has begun to hatch
};
