/*
 * Lays out a given number of villages on open land of the block world and writes an archive and a
 * picture of each, with a list of them all. A village takes a site on a grid, is drawn up in
 * memory as one Structure of ground, paving, buildings and plants, and is then stamped onto the
 * shared Site, from which its save point, column files and picture are read. The taken lots keep
 * the steps off each other's ground, so each step relies on the earlier ones having added theirs.
 * Choices come from a generator seeded by the village's number.
 */
#include "bake/world/villages.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/structures/structure_reader.h"
#include "bake/world/site.h"
#include "bake/world/village_picture.h"
#include "base/archive.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "engine/scene/resources.h"

namespace bake {
namespace {

// Far from the default world's village and city, so that a visitor sees only the one village.
constexpr Int2 kFirstSite{1600, -1400};
// A village is at most 59 blocks wide, or 69 with its margins, so neighbours on this grid keep at
// least 59 blocks of land between them.
constexpr int kSiteSpacing = 128, kSitesInRow = 12;
constexpr int kMargin = 5;         // round a village, where its level ground meets the land's
constexpr int kClearance = 24;     // above the ground, where trees and hills are cleared away
constexpr int kSeaTop = 25;        // the highest layer of the sea
constexpr int kSteepestSite = 7;   // from the lowest to the highest ground
constexpr int kPictureSide = 306;  // as players' own pictures
constexpr int kArrivalRoom = 3;    // round a save point, each way
// The game turns a visitor 25 degrees from +z towards -x on arrival, and stands the visitor one block short of the
// save point on x and z.
const Vec2 kArrivalView(std::sin(-25 * kDegreesToRadians), std::cos(-25 * kDegreesToRadians));
// Added to the spot where the visitor should stand to get the save point: for a spot at x 105, z
// 89 the save point is at x 106, z 90.
const Int3 kArrivalStep{1, 0, 1};
constexpr int kArrivalDistance = 7;  // from the square's edge, so that its middle is seen whole

// These stand only in the squares. Builder leaves them out of its buildings by comparing whole
// paths, so they must be spelled just as job.List gives them.
constexpr std::string_view kCentres[] = {"blueprints/fountain.blueprint", "blueprints/well.blueprint",
                                         "blueprints/bandstand.blueprint"};
// NameOf picks from this list and the next by index, so adding, removing or moving an entry
// renames villages.
constexpr std::string_view kStarts[] = {
    "Oak",    "Willow",  "Amber", "Bramble", "Clover", "Fern",  "Honey",  "Maple", "Mossy",   "Pebble",  "Rose",
    "Sunny",  "Thistle", "Apple", "Birch",   "Copper", "Daisy", "Elder",  "Hazel", "Juniper", "Lark",    "Meadow",
    "Nettle", "Plum",    "Robin", "Sorrel",  "Tansy",  "Wren",  "Yarrow", "Bell",  "Cherry",  "Foxglove"};
constexpr std::string_view kEnds[] = {"brook", "dale", "field", "ford", "haven", "hollow", "mere",  "ridge",
                                      "stead", "ton",  "wick",  "wood", "moor",  "bury",   "combe", "gate"};
constexpr std::string_view kCountries[] = {"GB", "FR", "DE", "US", "VN", "BR", "JP", "ES", "IT", "NL", "PL", "CA"};
constexpr std::string_view kFlowers[] = {"Poppy",     "Daisy",       "Dandelion", "Cornflower",
                                         "PinkTulip", "OrangeTulip", "TallGrass", "Lavender"};
// Each trunk goes with its leaves, so that one draw picks a matching pair.
constexpr std::pair<std::string_view, std::string_view> kTrees[] = {
    {"OakLog", "OakLeaves"}, {"BirchLog", "BirchLeaves"}, {"OakLog", "AppleLeaves"}, {"BirchLog", "CherryLeaves"}};
constexpr std::string_view kPavings[] = {"Plaza", "Pavement", "RiverStones", "RedPaving"};
// Path stands twice, which makes it twice as likely as either of the others.
constexpr std::string_view kRoads[] = {"Path", "Gravel", "Path", "RiverStones"};

// The cells made here point to this one record instead of holding a copy, so it has to outlive
// every structure that they are in.
const Line kSource{.file = "villages", .number = 1};

// Range leaves out its upper end, so the size itself is never used as an index. The list must not
// be empty.
template <class List>
const auto& PickFrom(RandomGenerator& random, const List& items) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

// A rectangle of ground in world blocks. The y of its corners is the world's z.
struct Lot {
    Int2 low, high;  // corners of the ground that it takes, both in it

    // With a gap of 0 only a shared cell counts; with a gap of 1 touching lots count too, so a
    // free row stays between them. For a lot that ends at x 10, one that starts at 11 overlaps
    // with gap 1 but not with gap 0, and one that starts at 12 overlaps with neither.
    bool Overlaps(const Lot& other, int gap) const {
        return low.x <= other.high.x + gap && other.low.x <= high.x + gap && low.y <= other.high.y + gap &&
               other.low.y <= high.y + gap;
    }
};

// What is known of a village once it is laid. Lay fills in everything but userid and country,
// which BakeVillages draws afterwards from the same generator.
struct Plan {
    std::string userid, name, country;
    Int3 low, high;  // the level ground, at its level
    Int3 savePoint;
    int squareHalf = 0;  // from the middle to the square's edge
    int likes = 0, views = 0;
};

// Lays villages one after another on one Site. The lots start afresh for each village, while the
// place on the grid of sites carries over, so that no two villages get the same site.
class Builder {
public:
    Builder(Job& job, Site& site) : reader_(job), site_(site) {
        for (const std::string& path : job.List("blueprints", ".blueprint")) {
            if (std::ranges::count(kCentres, path) == 0) buildings_.push_back(path);
        }
    }

    // Each step draws from the same generator, so an extra draw in one of them changes everything
    // that is chosen after it, in this village only.
    Plan Lay(std::string name, RandomGenerator& random) {
        Plan plan{.name = std::move(name), .likes = random.Range(1, 240)};
        // Likes run from 1 to 239 and views are at least 4 more, so a village never has more likes
        // than views.
        plan.views = plan.likes + random.Range(4, 600);
        const Int2 size(random.Range(46, 60), random.Range(46, 60));
        const Int2 corner = FreeSite(size);
        const int level = Level(corner, size);
        plan.low = {corner.x, level, corner.y};
        plan.high = {corner.x + size.x - 1, level, corner.y + size.y - 1};

        // The ground comes first because later steps write over its cells: the paving and the
        // roads replace grass in the same layer.
        Structure village = Ground(plan.low, plan.high);
        const Int2 middle = corner + size / 2;
        lots_.clear();
        Pave(village, random, plan, middle);
        KeepRoomToArrive(plan, middle);
        Build(village, random, plan);
        Plant(village, random, plan);
        // SavePoint looks at the site and not at the structure, so the village has to be stamped
        // before it is called.
        site_.Stamp(village);
        plan.savePoint = SavePoint(plan, middle);
        return plan;
    }

private:
    Block BlockNamed(std::string_view name) const {
        return reader_.Kinds().Parse(Field(kSource, "block", std::string(name)));
    }
    // A cell holds one block, so a later Put to the same cell replaces the earlier one. Several
    // steps count on that.
    void Put(Structure& structure, Int3 cell, std::string_view name) const {
        structure.cells[cell] = {BlockNamed(name), &kSource};
    }

    // The next place on the grid of sites whose land is dry and gentle enough.
    Int2 FreeSite(Int2 size) {
        // The search goes on from where the last one stopped and ends only at a fitting site. Site
        // 13 is column 1 of row 1, with its corner at x 1728, z -1272.
        for (;; ++nextSite_) {
            const Int2 corner = kFirstSite + Int2(nextSite_ % kSitesInRow, nextSite_ / kSitesInRow) * kSiteSpacing;
            int lowest = INT32_MAX, highest = INT32_MIN;
            // Every third column is looked at, margins included, so a narrow pit or spike between
            // the samples goes unseen.
            for (int z = -kMargin; z < size.y + kMargin; z += 3) {
                for (int x = -kMargin; x < size.x + kMargin; x += 3) {
                    const int height = site_.GroundHeight(corner.x + x, corner.y + z);
                    lowest = std::min(lowest, height);
                    highest = std::max(highest, height);
                }
            }
            // The lowest sample has to be at 27 or above, which keeps the whole slope round the
            // village clear of the sea's top layer.
            if (lowest > kSeaTop + 1 && highest - lowest <= kSteepestSite) {
                // The return skips the loop's own increment, so without this the next village
                // would be given the same site.
                ++nextSite_;
                return corner;
            }
        }
    }

    // The median height of every second column, so that a few high or low spots do not lift or
    // sink the whole village, and about as much ground is cut as is filled.
    int Level(Int2 corner, Int2 size) const {
        std::vector<int> heights;
        for (int z = 0; z < size.y; z += 2) {
            for (int x = 0; x < size.x; x += 2) heights.push_back(site_.GroundHeight(corner.x + x, corner.y + z));
        }
        // Only the middle element has to be in its sorted place, so the heights are not sorted
        // fully.
        std::ranges::nth_element(heights, heights.begin() + heights.size() / 2);
        return heights[heights.size() / 2];
    }

    // Level grass within the village, sloping to the land's own height round it, and nothing standing on it.
    Structure Ground(Int3 low, Int3 high) {
        Structure ground;
        const int level = low.y;
        for (int z = low.z - kMargin; z <= high.z + kMargin; ++z) {
            for (int x = low.x - kMargin; x <= high.x + kMargin; ++x) {
                // How many blocks the column lies beyond the level ground, by the larger of the
                // two axes: 0 inside it, and up to 5 in the margin.
                const int outside = std::max({low.x - x, x - high.x, low.z - z, z - high.z, 0});
                const int natural = site_.GroundHeight(x, z);
                // The divisor is one more than the margin, so the slope would meet the land one
                // block beyond the last column changed. With the level at 30 and the land at 36, a
                // column 3 blocks out gets 33 and one 5 blocks out gets 35.
                const int top = RoundToInt(Lerp(float(level), float(natural), outside / float(kMargin + 1)));
                // Fills up from the land to just under the new top. Where the ground is lowered
                // the loop does nothing.
                for (int y = natural + 1; y < top; ++y) Put(ground, {x, y, z}, "Dirt");
                // In the margin, a column that already has the right height keeps its own surface
                // block.
                if (top != natural || outside == 0) Put(ground, {x, top, z}, "Grass");
                // Starts at the new top, so that it also takes away the hill above lowered ground.
                // Only cells with something in them are recorded, as empty blocks that clear them
                // when the village is stamped.
                for (int y = top + 1; y <= std::max(top, natural) + kClearance; ++y) {
                    if (!site_.IsEmpty({x, y, z})) ground.cells[{x, y, z}] = {Block{}, &kSource};
                }
            }
        }
        return ground;
    }

    // A square in the middle with something to gather round, and roads from it to the edges.
    void Pave(Structure& village, RandomGenerator& random, Plan& plan, Int2 middle) {
        const std::string_view paving = PickFrom(random, kPavings);
        const std::string_view road = PickFrom(random, kRoads);
        const Structure& centre = reader_.Read(std::string(PickFrom(random, kCentres)));
        // Leaves a ring of at least two paved blocks round the centrepiece. A footprint 7 wide
        // gives 5, a square of 11 blocks; SavePoint takes the 2 off again to find where the
        // centrepiece begins.
        const int half = std::max(centre.footprint.x, centre.footprint.y) / 2 + 2;
        const int level = plan.low.y;

        plan.squareHalf = half;
        const Lot square{middle - half, middle + half};
        ForEachCell(Int3(square.low.x, level, square.low.y), Int3(square.high.x, level, square.high.y),
                    [&](Int3 cell) { Put(village, cell, paving); });
        lots_.push_back(square);

        // The upper end is left out, so there are at most 4 roads and the index stays within the
        // four directions.
        const int roads = random.Range(2, 5);
        const Int2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int index = 0; index < roads; ++index) {
            const Int2 along = directions[index];
            const Int2 across(along.y, along.x);
            const Int2 end = along.x != 0 ? Int2(along.x > 0 ? plan.high.x : plan.low.x, middle.y)
                                          : Int2(middle.x, along.y > 0 ? plan.high.z : plan.low.z);
            const Lot lot{glm::min(middle, end) - across, glm::max(middle, end) + across};
            ForEachCell(Int3(lot.low.x, level, lot.low.y), Int3(lot.high.x, level, lot.high.y),
                        [&](Int3 cell) { Put(village, cell, road); });
            lots_.push_back(lot);
        }
        // Half the footprint back from the middle: a centrepiece 7 wide starts 3 blocks before it
        // and ends 3 after.
        const Int2 footprint = centre.footprint;
        const Int2 offset = middle - footprint / 2;
        village.Add(centre.Placed({.offset = {offset.x, level, offset.y}, .footprint = footprint}));
    }

    // Where a visitor looking across the square at its middle stands.
    static Int2 BeforeTheSquare(const Plan& plan, Int2 middle, int distance, int side = 0) {
        // Steps back from the middle against the view, then sideways at a right angle to it. With
        // the middle at 100, 100, a squareHalf of 5 and a distance of 7, the spot is 105, 89.
        const Vec2 spot = Vec2(middle) - kArrivalView * float(plan.squareHalf + distance) +
                          Vec2(kArrivalView.y, -kArrivalView.x) * float(side);
        return {RoundToInt(spot.x), RoundToInt(spot.y)};
    }

    // No building or tree is put there, nor between it and the square.
    void KeepRoomToArrive(const Plan& plan, Int2 middle) {
        // Needs squareHalf, so Pave has to run first. In the same example the edge is at 102, 95,
        // and the lot kept free runs from 102, 86 to 108, 95.
        const Int2 at = BeforeTheSquare(plan, middle, kArrivalDistance), edge = BeforeTheSquare(plan, middle, 0);
        lots_.push_back({glm::min(at - kArrivalRoom, edge), glm::max(at + kArrivalRoom, edge)});
    }

    // Buildings on free lots, each with its front to the middle's roads.
    void Build(Structure& village, RandomGenerator& random, const Plan& plan) {
        std::vector<std::string> chosen = buildings_;
        // Shuffles the paths, so that the buildings come in random order and none is used twice in
        // a village.
        for (size_t count = chosen.size(); count > 1; --count) {
            std::swap(chosen[random.Range(0, static_cast<int>(count))], chosen[count - 1]);
        }
        const Int2 middle = (Int2(plan.low.x, plan.low.z) + Int2(plan.high.x, plan.high.z)) / 2;
        int built = 0;
        const int wanted = random.Range(5, 9);
        for (const std::string& path : chosen) {
            if (built == wanted) break;
            const Structure& building = reader_.Read(path);
            // A building that finds no room in 40 tries is passed over for the next, so a crowded
            // village may end up with fewer than the 5 to 8 wanted.
            for (int attempt = 0; attempt < 40; ++attempt) {
                const Int2 at(random.Range(plan.low.x + 1, plan.high.x), random.Range(plan.low.z + 1, plan.high.z));
                const Int2 away = at - middle;
                // Quarter turns, by the axis on which the lot lies farther from the middle, with
                // ties going to z. An offset of 3, 10 gives 0 turns, and one of -9, 4 gives 3.
                const int turns = std::abs(away.y) >= std::abs(away.x) ? (away.y > 0 ? 0 : 2) : (away.x > 0 ? 1 : 3);
                // An odd number of quarter turns swaps the sides. The lot needs the turned size,
                // while Placed is given the footprint as it was before turning.
                const Int2 size = turns % 2 ? Int2(building.footprint.y, building.footprint.x) : building.footprint;
                const Lot lot{at - size / 2, at - size / 2 + size - 1};
                // Keeps the outermost row of the level ground free of buildings.
                if (lot.low.x <= plan.low.x || lot.low.y <= plan.low.z || lot.high.x >= plan.high.x ||
                    lot.high.y >= plan.high.z)
                    continue;
                if (std::ranges::any_of(lots_, [&](const Lot& other) { return lot.Overlaps(other, 1); })) continue;
                village.Add(building.Placed({.offset = {lot.low.x, plan.low.y, lot.low.y},
                                             .turns = turns,
                                             .mirrorX = random.Range(0, 2) == 1,
                                             .footprint = building.footprint}));
                lots_.push_back(lot);
                ++built;
                break;
            }
        }
    }

    // Trees, and flowers in the grass between everything else.
    void Plant(Structure& village, RandomGenerator& random, const Plan& plan) {
        const int level = plan.low.y;
        const auto isFree = [&](const Lot& lot) {
            return std::ranges::none_of(lots_, [&](const Lot& other) { return lot.Overlaps(other, 0); });
        };
        const int trees = random.Range(6, 14);
        // The limit on attempts ends the loop in a village too full for the 6 to 13 trees wanted.
        for (int attempt = 0, planted = 0; attempt < 200 && planted < trees; ++attempt) {
            // Two blocks from each edge, so that the whole 5 by 5 lot stays on the level ground.
            const Int2 at(random.Range(plan.low.x + 2, plan.high.x - 1), random.Range(plan.low.z + 2, plan.high.z - 1));
            const Lot lot{at - 2, at + 2};
            if (!isFree(lot)) continue;
            const auto& [trunk, leaves] = PickFrom(random, kTrees);
            const int height = random.Range(4, 7);
            ForEachCell(Int3(at.x - 2, level + height - 1, at.y - 2), Int3(at.x + 2, level + height + 2, at.y + 2),
                        [&](Int3 cell) {
                            const Vec3 from = Vec3(cell - Int3(at.x, level + height, at.y));
                            // A ball of leaves round the top of the trunk, cut off more than one
                            // layer below it. A cell 2 and 1 away scores 5 and is in, one 2 and 2
                            // away scores 8 and is out. About one leaf in twelve is left off for a
                            // ragged edge.
                            if (Dot(from, from) <= 5.5f && random.Value() < 0.92f) Put(village, cell, leaves);
                        });
            // The trunk goes in after the leaves, so that it replaces those in its own column.
            for (int y = 1; y <= height; ++y) Put(village, {at.x, level + y, at.y}, trunk);
            lots_.push_back(lot);
            ++planted;
        }
        ForEachCell(Int3(plan.low.x, level + 1, plan.low.z), Int3(plan.high.x, level + 1, plan.high.z), [&](Int3 cell) {
            // The chance is drawn first, so each cell uses up a number whether or not something
            // stands there.
            if (random.Value() < 0.14f && isFree({{cell.x, cell.z}, {cell.x, cell.z}}) && !village.cells.contains(cell))
                Put(village, cell, PickFrom(random, kFlowers));
        });
    }

    // Where a visitor arrives: before the square, looking across it at what stands in its middle, or failing that
    // anywhere near it on open ground. The game puts the visitor on the highest block within a few steps of that
    // point, so nothing but flowers may stand there.
    Int3 SavePoint(const Plan& plan, Int2 middle) {
        const int level = plan.low.y + 1;
        const auto isClear = [&](Int3 cell) { return site_.IsEmpty(cell) || site_.IsPlant(cell); };
        const auto isOpen = [&](Int2 at) {
            const Int3 cell(at.x, level, at.y);
            // There has to be a block underfoot, as well as nothing in the way above it.
            bool open = !site_.IsEmpty(cell - Int3(0, 1, 0));
            ForEachCell(cell - Int3(kArrivalRoom, 0, kArrivalRoom), cell + Int3(kArrivalRoom, kClearance, kArrivalRoom),
                        [&](Int3 above) { open = open && isClear(above); });
            return open;
        };
        // Nothing in the way until the centrepiece, which stands within the square's paving ring.
        const auto seesTheMiddle = [&](Int2 at) {
            const Vec2 from(at), to(middle);
            const float length = Length(to - from);
            for (float along = 1; along < length; along += 0.5f) {
                const Vec2 point = from + (to - from) * (along / length);
                const Int2 cell(RoundToInt(point.x), RoundToInt(point.y));
                // With a squareHalf of 5 the walk ends within 3 blocks of the middle. Without this
                // stop the centrepiece itself would count as blocking the view.
                if (std::max(std::abs(cell.x - middle.x), std::abs(cell.y - middle.y)) <= plan.squareHalf - 2) break;
                // Checked in the two layers above the ground. Plants do not block the view.
                if (!isClear({cell.x, level, cell.y}) || !isClear({cell.x, level + 1, cell.y})) return false;
            }
            return true;
        };
        const auto arrival = [&](Int2 at) { return Int3(at.x, level, at.y) + kArrivalStep; };

        // Half the longer side, less the room for arrival: a village 46 blocks long gives 19.
        const int reach = std::max(plan.high.x - plan.low.x, plan.high.z - plan.low.z) / 2 - kArrivalRoom;
        for (int distance = kArrivalDistance; plan.squareHalf + distance < reach; ++distance) {
            // The straight view comes first, then spots one and two blocks to either side, so the
            // nearest and least shifted spot wins.
            for (int side : {0, 1, -1, 2, -2}) {
                const Int2 at = BeforeTheSquare(plan, middle, distance, side);
                if (isOpen(at) && seesTheMiddle(at)) return arrival(at);
            }
        }
        // The fallback walks out from the middle along both axes and asks only for open ground,
        // not for a view.
        for (int step = 1; step < reach; ++step) {
            for (Int2 direction : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
                for (int side : {0, 1, -1, 2, -2}) {
                    const Int2 at = middle + direction * step + Int2(direction.y, direction.x) * side;
                    if (isOpen(at)) return arrival(at);
                }
            }
        }
        // Nothing here catches this, so one village without open ground stops the whole bake.
        throw std::runtime_error(fmt::format("{} has no open ground by its square", plan.name));
    }

    StructureReader reader_;
    // Not owned: the site has to outlive the builder, and it keeps the villages stamped so far.
    Site& site_;
    std::vector<std::string> buildings_;
    std::vector<Lot> lots_;
    int nextSite_ = 0;
};

// The term next / 16 shifts the ending on each round of the starts: number 0 gives Oakbrook and
// number 32 gives Oakfield. A refused name moves on by 5. The pairs repeat after 256 numbers, so
// no more villages than that can be named.
std::string NameOf(int number, std::set<std::string>& taken) {
    for (int next = number;; next += 5) {
        std::string name = Concat(kStarts[next % std::size(kStarts)], kEnds[(next * 7 + next / 16) % std::size(kEnds)]);
        // The insert comes last, so that only a name which passed the other tests is marked as
        // taken.
        if (name.size() <= 16 && name != "Oakvale" && taken.insert(name).second) return name;
    }
}

Bytes Archive(const std::map<std::string, std::string>& columns) {
    std::vector<ZipEntry> entries;
    for (const auto& [name, content] : columns) entries.push_back({name + ".dat", ToBytes(content)});
    return Zip(entries);
}

}  // namespace

std::vector<std::pair<std::string, Bitmap>> BakeVillages(Job& job, int count) {
    const std::optional<Bitmap> atlas = Bitmap::Decode(ReadFile(Resources::Folder() / "blocks/atlas.png"));
    if (!atlas) throw std::runtime_error("the block atlas cannot be read");
    Site site;
    Builder builder(job, site);
    std::set<std::string> names;
    Json list = Json::Array{};
    std::vector<std::pair<std::string, Bitmap>> pictures;
    for (int number = 0; number < count; ++number) {
        // Each village has a generator of its own, so the draws of one do not depend on how many
        // another made.
        RandomGenerator random(0x5ee0 + number * 7919);
        Plan plan = builder.Lay(NameOf(number, names), random);
        // All of one length, so that none is part of another.
        plan.userid = fmt::format("villager{:016x}{:016x}", random.Bits(), random.Bits());
        plan.country = PickFrom(random, kCountries);

        // Takes in the sloping margin and two blocks of untouched land beyond it.
        const Int3 reach(kMargin + 2, 0, kMargin + 2);
        job.Write(fmt::format("{}/{}.zip", kVillagesFolder, plan.userid),
                  AsText(Archive(site.ColumnFiles(plan.low - reach, plan.high + reach))));
        // From 3 layers below the ground to 40 above it, and without the margins, so that the
        // village fills the picture.
        const Bitmap picture =
            PictureOf(site, plan.low - Int3(0, 3, 0), plan.high + Int3(0, 40, 0), *atlas, Int2(kPictureSide));
        job.Write(fmt::format("{}/{}.jpg", kVillagesFolder, plan.userid), picture.EncodeJpeg());
        pictures.emplace_back(plan.name, picture);
        list.Add(
            Json::Object{{"userid", plan.userid},
                         {"name", plan.name},
                         {"country", plan.country},
                         {"savepoint", fmt::format("{},{},{}", plan.savePoint.x, plan.savePoint.y, plan.savePoint.z)},
                         {"like", plan.likes},
                         {"view", plan.views}});
    }
    job.Write(fmt::format("{}/villages.json", kVillagesFolder), list.Dump());
    return pictures;
}

}  // namespace bake
