/*
 * Derives a rectangular road network from two rising lists of middle lines. The constructor lists
 * two opposite lanes for each stretch between neighbouring junctions, and a lane's index in that
 * list is its name in the lane table. SurfaceAt picks the block for each cell of the paving, while
 * the tables get their positions from PointBy, which measures from a junction along a lane and to
 * its right.
 */
#include "bake/world/streets.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// In cells from a road's middle line.
constexpr int kKerb = 4, kPavementEdge = 6;
constexpr float kLaneMiddle = 2, kWalkway = 5.5f, kWalkwayWidth = 1;
// From the middle of a junction.
constexpr float kLaneStart = 5, kStopLine = 7.5f, kLightPole = 7;

constexpr int kWaypointsPerSide = 3;
constexpr int kGreenWaveSeconds = 4;  // each junction's lights change this much after those of the one before
constexpr Int2 kHeadings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // each a right turn from the last

std::vector<int> MiddleLines(const Field& field) {
    std::vector<int> lines;
    for (const Field& number : field.List()) lines.push_back(number.Integer());
    // The limit is 2 * 7.5 = 15, so roads 16 apart are the closest allowed, which leaves a lane
    // 3.5 long between its start and its stop line. Equal or falling lines give a difference of 0
    // or less and fail too.
    const auto tooClose = [](int first, int second) { return second - first <= 2 * kStopLine; };
    if (lines.size() < 2 || std::ranges::adjacent_find(lines, tooClose) != lines.end()) {
        field.Fail("two or more roads are needed, in rising order and with room between them");
    }
    return lines;
}

int DistanceToNearest(const std::vector<int>& lines, int at) {
    int nearest = INT_MAX;
    for (int line : lines) nearest = std::min(nearest, std::abs(at - line));
    return nearest;
}

// The index in kHeadings counts quarter turns: +z gives 0, +x 90, -z 180 and -x 270. The heading
// must be one of these four.
int YawOf(Int2 heading) { return 90 * (std::ranges::find(kHeadings, heading) - kHeadings); }

}  // namespace

// The line is kept by reference, and the cells of the paving point at it, so it must outlive both.
Streets::Streets(const Line& line)
    : line_(line), xs_(MiddleLines(line["x"])), zs_(MiddleLines(line["z"])), ground_(line["y"].Integer()) {
    const Int2 last(xs_.size() - 1, zs_.size() - 1);
    ForEachCell({}, {last.x, 0, last.y}, [&](Int3 junction) {
        for (const Int2 from(junction.x, junction.z); Int2 heading : kHeadings) {
            // Clamping changes a neighbour that lies off the grid, which drops that heading. Two
            // roads each way give four junctions with two lanes leaving each, eight in all.
            if (glm::clamp(from + heading, {}, last) == from + heading) lanes_.push_back({from, from + heading});
        }
    });
}

Int3 Streets::Low() const { return {xs_.front() - kPavementEdge, ground_, zs_.front() - kPavementEdge}; }

Int3 Streets::High() const { return {xs_.back() + kPavementEdge, ground_, zs_.back() + kPavementEdge}; }

Structure Streets::Paving(const BlockKinds& kinds) const {
    Structure paving;
    ForEachCell(Low(), High(), [&](Int3 cell) {
        paving.cells[cell] = {kinds.Parse(line_[0].With(std::string(SurfaceAt(cell.x, cell.z)))), &line_};
    });
    return paving;
}

std::string_view Streets::SurfaceAt(int x, int z) const {
    // Positive only beyond the outermost roads. It ends the roads there with a kerb and pavement,
    // where the distances alone would carry them on to the rim.
    const int outside = std::max({xs_.front() - x, x - xs_.back(), zs_.front() - z, z - zs_.back()});
    const int inX = DistanceToNearest(xs_, x), inZ = DistanceToNearest(zs_, z);
    const int across = std::min(inX, inZ), along = std::max(inX, inZ);
    if (std::max(across, outside) > kKerb) return "Pavement";
    if (std::max(across, outside) == kKerb) return "Kerb";

    // The nearer middle line belongs to the road that the cell is on. With roads at 0 and 40 both
    // ways, cell 10,0 is 0 across and 10 along, so it becomes RoadLineX. Cell 5,0 is CrossingX,
    // 10,4 is Kerb and 10,5 is Pavement.
    const bool runsAlongX = inZ < inX;
    if (along > kKerb && along <= kPavementEdge) return runsAlongX ? "CrossingX" : "CrossingZ";
    if (across == 0 && along > kStopLine) return runsAlongX ? "RoadLineX" : "RoadLineZ";
    return "Asphalt";
}

Vec2 Streets::PointBy(const Lane& lane, Int2 junction, float ahead, float toTheRight) const {
    const Vec2 heading = lane.to - lane.from;
    // Adding 0.5 moves to the middle of the cell, and a negative ahead lies before the junction.
    // For a lane towards +z and a junction at 40,40, 7.5 before it and 2 to the right is 42.5,33.
    return Vec2(xs_[junction.x], zs_[junction.y]) + 0.5f + heading * ahead + Vec2(heading.y, -heading.x) * toTheRight;
}

// Two lanes arrive at a corner of the grid, three at its edge and four inside, so only the corners
// go without lights.
bool Streets::HasLights(Int2 junction) const { return std::ranges::count(lanes_, junction, &Lane::to) > 2; }

std::string Streets::TimingOf(const Lane& lane) const {
    if (!HasLights(lane.to)) return ",0";
    // This fills two columns, phase and offset. Lanes along z get phase 1 and those along x phase
    // 0, which keeps crossing directions apart. Junction 1,2 has the offset 12.
    return fmt::format("{},{}", int(lane.from.x == lane.to.x), (lane.to.x + lane.to.y) * kGreenWaveSeconds);
}

std::string Streets::Lanes() const {
    std::string table = "name,next,phase,offset,points\n";
    for (int number = 0; const Lane& lane : lanes_) {
        std::vector<size_t> next;
        for (size_t index = 0; index < lanes_.size(); ++index) {
            // A lane leads into those that leave its end, except the one straight back. Each
            // junction has at least two neighbours, so there is always a next lane.
            if (lanes_[index].from == lane.to && lanes_[index].to != lane.from) next.push_back(index);
        }
        const Vec2 start = PointBy(lane, lane.from, kLaneStart, kLaneMiddle);
        const Vec2 end = PointBy(lane, lane.to, -kStopLine, kLaneMiddle);
        table += fmt::format("{},{},{},{} {} {}|{} {} {}\n", number++, fmt::join(next, " "), TimingOf(lane), start.x,
                             ground_ + 1, start.y, end.x, ground_ + 1, end.y);
    }
    return table;
}

std::string Streets::Lights() const {
    std::string table = "x,y,z,yaw,phase,offset\n";
    for (const Lane& lane : lanes_) {
        if (!HasLights(lane.to)) continue;
        const Vec2 pole = PointBy(lane, lane.to, -kLightPole, kKerb);
        table +=
            fmt::format("{},{},{},{},{}\n", pole.x, ground_ + 1, pole.y, YawOf(lane.to - lane.from), TimingOf(lane));
    }
    return table;
}

// A closed loop on the pavement round each street block, so that nobody steps into the road.
std::string Streets::Waypoints() const {
    constexpr int kLoop = 4 * kWaypointsPerSide;
    std::string table = "name,x,y,z,width,next,branches\n";
    int first = 0;
    ForEachCell({}, Int3(xs_.size() - 2, 0, zs_.size() - 2), [&](Int3 block) {
        Int2 corner(block.x, block.z);
        for (int index = 0; Int2 heading : kHeadings) {
            const Lane side{corner, corner + heading};
            const Vec2 start = PointBy(side, side.from, kWalkway, kWalkway);
            const Vec2 end = PointBy(side, side.to, -kWalkway, kWalkway);
            for (int step = 0; step < kWaypointsPerSide; ++step, ++index) {
                // The end is left out because it is where the next side starts. Between roads at 0
                // and 20 a side runs from 6 to 15 and gets points at 6, 9 and 12. The last point
                // of the loop leads back to its first.
                const Vec2 at = start + (end - start) * float(step) / float(kWaypointsPerSide);
                table += fmt::format("{},{},{},{},{},{},\n", first + index, at.x, ground_ + 1, at.y, kWalkwayWidth,
                                     first + (index + 1) % kLoop);
            }
            // Each heading is a right turn from the last, so the block stays on the right and the
            // fourth side ends at the first corner.
            corner += heading;
        }
        first += kLoop;
    });
    return table;
}

}  // namespace bake
