#include "game/creatures/streets/streets_template.h"

#include <map>

#include "base/random.h"
#include "base/table.h"
#include "engine/animation/animation_player.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_light.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/creatures/cars/car_template.h"
#include "game/creatures/roaming/roamer_template.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/creatures/streets/traffic_data.h"

namespace {

using pedrano::Waypoint;
using Rows = std::vector<TableRow>;

constexpr int kWalkers = 28;
constexpr const char* kWalkerLayer = "Pedestrian";
constexpr const char* kFloorLayer = "Pavement";

Vec3 PositionOf(const TableRow& row) { return {row.Float("x"), row.Float("y"), row.Float("z")}; }

LightTiming TimingOf(const TableRow& row) { return {.phase = row.Int("phase"), .offsetSeconds = row.Float("offset")}; }

// Turns the names in a field into the places of the rows that have them.
class RowIndex {
public:
    explicit RowIndex(const Rows& rows) {
        for (int place = 0; const TableRow& row : rows) places_[row.Text("name")] = place++;
    }

    std::vector<int> Lookup(const std::string& names) const {
        std::vector<int> found;
        for (const std::string& name : SplitNonEmpty(names, ' ')) {
            if (!places_.contains(name)) throw FormatError("The streets have no row named " + name);
            found.push_back(places_.at(name));
        }
        return found;
    }

private:
    std::map<std::string, int> places_;
};

// ---- Traffic

std::vector<TrafficLane> ReadLanes(const Rows& rows) {
    const RowIndex index(rows);
    std::vector<TrafficLane> lanes;
    for (const TableRow& row : rows) {
        TrafficLane& lane = lanes.emplace_back();
        lane.next = index.Lookup(row.Text("next"));
        if (!row.Text("phase").empty()) lane.light = TimingOf(row);
        for (const std::string& point : SplitNonEmpty(row.Text("points"), '|')) {
            const auto numbers = SplitNonEmpty(point, ' ');
            lane.points.emplace_back(ParseFloat(numbers.at(0)), ParseFloat(numbers.at(1)), ParseFloat(numbers.at(2)));
        }
    }
    return lanes;
}

// The post is solid from its foot to its top: the pole, and the lamps' case round it above a person's head. The traffic
// keeps to its lanes, clear of the kerb where the post stands, and walkers pass through it.
void AddPostColliders(Object& post, const Model& model) {
    constexpr float kPoleWidth = 0.2f, kCaseBottom = 2.44f;
    const Bounds rest = model.RestBounds();
    post.SetLayer(kStreetFurnitureLayer);
    post.Add<BoxCollider>(Vec3(kPoleWidth, kCaseBottom, kPoleWidth), kUp * (kCaseBottom / 2));
    const Bounds lamps{WithY(rest.min, kCaseBottom), rest.max};
    post.AddChild("LampCase").Add<BoxCollider>(lamps.Size(), lamps.Center());
}

void AddLight(Object& lights, const TableRow& row) {
    const Ref<Model> model = Model::Load("cars/traffic_light");
    Object& post = model->AddTo(lights, "TrafficLight");
    post.SetPosition(PositionOf(row));
    post.SetEuler({0, row.Float("yaw") + 180, 0});
    AddPostColliders(post, *model);
    auto& light = post.Add<TrafficLight>();
    light.timing = TimingOf(row);
    light.red = post.FindDescendant("Red");
    light.amber = post.FindDescendant("Amber");
    light.green = post.FindDescendant("Green");
}

// A street lamp is built of blocks, which stop the player already. This only shows the car's camera the post, which is
// thinner than the cells that a ray finds.
void AddLampPost(Object& posts, const TableRow& row) {
    constexpr Vec3 kPost{0.3f, 6, 0.3f};
    posts.AddChild("LampPost", PositionOf(row)).Add<BoxCollider>(kPost, kUp * (kPost.y / 2));
}

// ---- Passers-by

void BuildWalker(Object& root) {
    constexpr float kHeight = 1.75f;
    root.SetLayer(kWalkerLayer);
    root.Add<CharacterController>(0.3f, kHeight, kUp * (kHeight / 2));
    root.Add<pedrano::CharacterNavigationController>().playerSpeed = Random::Range(1.1f, 1.6f);
    root.Add<pedrano::WaypointNavigator>();
    root.AddChild("Shadow").Add<BlobShadow>();
    AddVillagerFigure(root).Add<AnimationPlayer>("Clips/People", "Walk");
}

// Walkers are about before the ground is loaded, and far from where it is, so they have a floor of their own. They
// pass through each other and through street furniture, which they could not find their way round.
void AddFloor(Object& root, const std::vector<Ref<Waypoint>>& points) {
    constexpr Vec3 kMargin{8, 0, 8};
    Bounds area{points.front()->object.Position(), points.front()->object.Position()};
    for (const Ref<Waypoint>& point : points) area.Include(point->object.Position());

    Object& floor = root.AddChild("WalkersFloor", WithY(area.Center(), area.min.y - 0.5f));
    floor.SetLayer(kFloorLayer);
    floor.Add<BoxCollider>(WithY(area.Size() + kMargin, 1));
    Physics::SetLayerMeetsOnly(kFloorLayer, {kWalkerLayer});
    Physics::SetLayerMeetsOnly(kWalkerLayer, {kFloorLayer, "Player"});
}

void AddPedestrians(Object& root, const Rows& rows) {
    if (rows.empty()) return;
    Object& network = root.AddChild("Waypoints");
    std::vector<Ref<Waypoint>> points;
    for (const TableRow& row : rows)
        points.emplace_back(network.AddChild(row.Text("name"), PositionOf(row)).Add<Waypoint>());

    const RowIndex index(rows);
    for (size_t place = 0; place < rows.size(); ++place) {
        Waypoint& point = *points[place];
        point.width = rows[place].Float("width");
        for (int branch : index.Lookup(rows[place].Text("branches"))) point.branches.push_back(points[branch]);
        for (int next : index.Lookup(rows[place].Text("next"))) {
            point.nextWaypoint = points[next];
            points[next]->prevWaypoint = point;
            point.object.LookAt(points[next]->object.Position());
        }
    }
    AddFloor(root, points);

    auto& spawner = network.Add<pedrano::PedestrianSpawner>();
    spawner.pedestrianTemplate = Template("Walker", BuildWalker);
    spawner.pedestrianCount = kWalkers;
}

}  // namespace

StreetPlan StreetPlan::Packaged() {
    const auto table = [](std::string_view path) { return Resources::Bytes(path).value_or(""); };
    return {table("world/lanes.csv"), table("world/lights.csv"), table("world/waypoints.csv"),
            table("world/posts.csv")};
}

void BuildStreets(Object& root, const StreetPlan& plan) {
    auto& traffic = root.AddChild("Traffic").Add<Traffic>();
    traffic.lanes = ReadLanes(TableRow::ParseAll(plan.lanes, "lanes"));
    traffic.carTemplates = CarTemplates();
    traffic.object.Add<TrafficData>();

    Object& lights = root.AddChild("Lights");
    for (const TableRow& row : TableRow::ParseAll(plan.lights, "lights")) AddLight(lights, row);
    Object& posts = root.AddChild("LampPosts");
    posts.SetLayer(kStreetFurnitureLayer);
    for (const TableRow& row : TableRow::ParseAll(plan.posts, "posts")) AddLampPost(posts, row);
    AddPedestrians(root, TableRow::ParseAll(plan.waypoints, "waypoints"));
}
