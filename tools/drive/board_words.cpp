// Words for the ad boards in the worlds: which network's board stands where, whether it shows, and where it turns.

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_test_helper.h"
#include "game/ads_ingame/boards/adverty_helper.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/ads_ingame/boards/gadsme_helper.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"
#include "game/ads_ingame/placement/adcanvas_world_helper.h"
#include "game/ads_ingame/placement/group_adcanvas_city.h"
#include "game/brawler/match/game_map.h"
#include "game/world/environment/vantrel_environment.h"

namespace drive {
namespace {

// The place in the list is the number in TypeAdCanvas, so the order has to follow that type.
constexpr std::string_view kNetworks[] = {"gadsme", "adverty", "bidstack", "google", "test", "admy"};  // by type
// The place in the list is the number of the board's adType, and the order matters in the same
// way.
constexpr std::string_view kSizes[] = {"6x5", "3f", "32x5", "video", "300x600", "960x540"};            // by size
// This allows a board to be about 8 degrees off.
constexpr float kFacing = 0.99f;  // the cosine between a board's forward and the way to its target
constexpr float kLowestWater = 16, kHighestWater = 31;

AdCanvasHelper& Hub() {
    if (!AdCanvasHelper::Instance) Fail("there is no hub of ad boards");
    return *AdCanvasHelper::Instance;
}

// Gives the index of the name that the next word matches, which callers compare with the type's
// number. Reject must not return, since no value follows it.
template <size_t N>
int ReadName(Words& words, const std::string_view (&names)[N], std::string_view what) {
    for (size_t index = 0; index < N; ++index) {
        if (words.Accept(names[index])) return static_cast<int>(index);
    }
    words.Reject(what);
}

// Every board that a network has handed out.
std::vector<Ref<BaseAdCanvasObject>> BoardsInUse() {
    std::vector<Ref<BaseAdCanvasObject>> boards;
    // Providers that are not pooled are passed over, as are empty places in a pool, so callers get
    // only boards that exist.
    for (const auto& [type, provider] : Hub().listAdUse) {
        auto* pooled = dynamic_cast<PooledAdCanvas*>(provider.Get());
        if (!pooled) continue;
        for (const auto& [size, pool] : pooled->listAdsUse) {
            for (const Ref<BaseAdCanvasObject>& board : pool.listAds) {
                if (board) boards.push_back(board);
            }
        }
    }
    return boards;
}

std::string Describe(const BaseAdCanvasObject& board) {
    const BaseAdCanvas* owner = board.adCanvasHelper();
    const int network = owner ? owner->TypeAdCanvas : -1;
    const int size = static_cast<int>(board.adType);
    return fmt::format("a {} board of {}", size >= 0 && size < 6 ? kSizes[size] : "?",
                       network >= 0 && network < 6 ? kNetworks[network] : "nobody");
}

// Compares with the place recorded in the board, within a hundredth of a unit to allow for
// rounding. The result is empty when no board is there.
Ref<BaseAdCanvasObject> BoardAt(Vec3 place) {
    for (const Ref<BaseAdCanvasObject>& board : BoardsInUse()) {
        if (glm::distance(board->pos, place) < 0.01f) return board;
    }
    return {};
}

std::vector<Ref<Object>> ArenaPoints() {
    const Ref<brawlix::GameMap> map = Scene::FindComponent<brawlix::GameMap>();
    if (!map) Fail("there is no arena");
    return map->allAdCanvasPos;
}

// The distance across, without the height: 3 along x and 4 along z make 5, however far apart the
// two are in y.
float Apart(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct Looks {
    bool face = false;   // the renderer that carries its first surface is on
    bool frame = false;  // some part of its frame and stand is active
};

// No value means that the board is not of this type, which lets Shows try the next one. Board
// needs a listAdInfo and a listObBoard.
template <class Board>
std::optional<Looks> LooksOf(BaseAdCanvasObject& board) {
    auto* typed = dynamic_cast<Board*>(&board);
    if (!typed) return std::nullopt;
    Looks looks;
    if (!typed->listAdInfo.empty() && typed->listAdInfo.front().mesh) {
        // The renderer sits on the parent of the first surface's object. If the surface, the
        // parent or the renderer is missing, the face counts as off.
        const Ref<Object> parent = typed->listAdInfo.front().mesh->object.Parent();
        const Ref<Renderer> carrier = parent ? parent->Get<Renderer>() : Ref<Renderer>();
        looks.face = carrier && carrier->IsEnabled();
    }
    for (const Ref<Object>& part : typed->listObBoard) looks.frame = looks.frame || (part && part->IsActiveSelf());
    return looks;
}

// Shown: out, loaded and with its face on. Hidden: neither its face nor its frame can be seen.
bool Shows(BaseAdCanvasObject& board, bool wanted) {
    std::optional<Looks> looks = LooksOf<GadsmeObject>(board);
    if (!looks) looks = LooksOf<AdvertyObject>(board);
    if (!looks) looks = LooksOf<AdTestObject>(board);
    // A board of none of the three types has no looks to read, so it passes as hidden and never as
    // shown.
    if (!looks) return !wanted;
    // The two answers are not opposites: a board whose face is off while its frame is still active
    // is neither shown nor hidden.
    if (wanted) return board.object.IsActive() && board.isLoaded() && looks->face;
    return !looks->face && !looks->frame;
}

// ---- Conditions

Check BoardAtArenaPoint(Words& words) {
    // The words are read once, here, while the returned check looks up the arena and the boards
    // again each time it runs.
    const int point = words.Integer();
    const int network = ReadName(words, kNetworks, "a network");
    const int size = ReadName(words, kSizes, "a size such as 6x5 or video");
    return [=] {
        const std::vector<Ref<Object>> points = ArenaPoints();
        // Points are counted from 1 in the words and from 0 in the list, so this has to come
        // before the lookup below.
        if (point < 1 || point > static_cast<int>(points.size())) return Finding{false, "the arena has no such point"};
        const Ref<BaseAdCanvasObject> board = BoardAt(points[point - 1]->Position());
        if (!board) return Finding{false, "no board stands there"};
        const bool holds = board->adCanvasHelper() && board->adCanvasHelper()->TypeAdCanvas == network &&
                           static_cast<int>(board->adType) == size;
        // The text says what stands there whether or not it is the board asked for, so a failure
        // shows the difference.
        return Finding{holds, "it is " + Describe(*board)};
    };
}

Check BoardOnAnchor(std::string anchor) {
    return [anchor] {
        if (!GroupAdcanvasCity::Instance) return Finding{false, "the city has no anchors"};
        for (const GroupAdcanvasCity::Adgend& used : GroupAdcanvasCity::Instance->listPosUse) {
            // An entry counts only if it has both its anchor and a board, so an anchor without a
            // board ends as having none.
            if (used.pos && used.pos->name == anchor && used.ad) return Finding{true, "it has " + Describe(*used.ad)};
        }
        return Finding{false, "it has none"};
    };
}

// `board at point N NETWORK SIZE` in the arena, `board at NAME` on a city anchor.
Check BoardIs(Session&, Words& words) {
    if (!words.Accept("at")) words.Reject("at");
    // Tested before the anchors, so an anchor called "point" cannot be asked for by name.
    if (words.Accept("point")) return BoardAtArenaPoint(words);
    return BoardOnAnchor(words.Word());
}

Check EveryArenaPointHasABoard() {
    return [] {
        const std::vector<Ref<Object>> points = ArenaPoints();
        size_t filled = 0;
        for (const Ref<Object>& point : points) filled += BoardAt(point->Position()) ? 1 : 0;
        const size_t inUse = BoardsInUse().size();
        // Both counts are needed: with 8 points all filled and 9 boards out, the second one finds
        // the board that stands elsewhere or doubles another.
        return Finding{filled == points.size() && inUse == points.size(),
                       fmt::format("{} of {} points have one, and {} boards are out", filled, points.size(), inUse)};
    };
}

Check BoardsFaceTheirTargets() {
    return [] {
        int turning = 0;
        for (const Ref<BaseAdCanvasObject>& board : BoardsInUse()) {
            // Only boards that have a target and turn to it each frame are judged; the rest may
            // look anywhere.
            if (!board->target || board->stateLoockat != kLookAtEachFrame) continue;
            Vec3 towards = board->target->Position() - board->object.Position();
            // The height difference is dropped, so that a target above or below the board does not
            // count against it.
            towards.y = 0;
            // A target straight above or below gives no direction to compare with.
            if (Length(towards) < 0.01f) continue;
            ++turning;
            if (Dot(board->object.Forward(), Normalized(towards)) < kFacing) {
                return Finding{false, board->object.Path() + " looks elsewhere"};
            }
        }
        // At least one board has to have been judged, or the check would hold with nothing
        // turning.
        return Finding{turning > 0, fmt::format("{} boards turn", turning)};
    };
}

Check BoardsShown(bool wanted) {
    return [wanted] {
        const std::vector<Ref<BaseAdCanvasObject>> boards = BoardsInUse();
        // Without a board out neither answer holds, so "hidden" cannot pass just because there is
        // nothing to see.
        if (boards.empty()) return Finding{false, "no board is out"};
        for (const Ref<BaseAdCanvasObject>& board : boards) {
            if (!Shows(*board, wanted))
                return Finding{false, board->object.Path() + (wanted ? " is hidden" : " shows")};
        }
        return Finding{true, fmt::format("{} boards", boards.size())};
    };
}

// Boards over the water of the block world: each on a cell of full water between the heights that the placer
// watches, and no two nearer than it allows.
Check BoardsOnOpenWater() {
    return [] {
        if (!AdcanvasWorldHelper::Instance || !VantrelEnvironment::instance) return Finding{false, "not in the world"};
        std::vector<Vec3> spots;
        for (const Ref<BaseAdCanvasObject>& board : AdcanvasWorldHelper::Instance->listAd) {
            if (!board) continue;
            const Vec3 spot = board->pos;
            // Half a block further on each axis, so that a whole-number place falls inside its
            // cell and not on the border between two.
            const Voxel cell = VantrelEnvironment::instance->GetVoxel(spot + Vec3(0.5f));
            if (cell.GetWaterLevel() != Voxel::kFullLevel || spot.y < kLowestWater || spot.y > kHighestWater) {
                return Finding{false, fmt::format("a board stands at {},{},{}", spot.x, spot.y, spot.z)};
            }
            // Each board is compared with those accepted before it, which covers every pair once.
            for (const Vec3& other : spots) {
                if (Apart(spot, other) < AdcanvasWorldHelper::mindis) {
                    return Finding{false, fmt::format("two boards stand {:.0f} apart", Apart(spot, other))};
                }
            }
            spots.push_back(spot);
        }
        // No boards at all is a failure here, unlike in WaterBoardsWithin.
        return Finding{!spots.empty(), fmt::format("{} boards", spots.size())};
    };
}

// Every board over the water lies within so many units of the player, across.
Check WaterBoardsWithin(float reach) {
    return [reach] {
        if (!AdcanvasWorldHelper::Instance) return Finding{false, "not in the world"};
        // Measured from the place that the helper itself holds, not from the player's object.
        const Vec3 player = AdcanvasWorldHelper::Instance->currPos;
        for (const Ref<BaseAdCanvasObject>& board : AdcanvasWorldHelper::Instance->listAd) {
            if (board && Apart(board->pos, player) > reach) {
                return Finding{false, fmt::format("one stands {:.0f} away", Apart(board->pos, player))};
            }
        }
        // With no boards there is none too far away, so the check holds.
        return Finding{true, ""};
    };
}

Check BoardsAre(Session&, Words& words) {
    if (words.Accept("shown")) return BoardsShown(true);
    if (words.Accept("hidden")) return BoardsShown(false);
    if (words.Accept("facing")) return BoardsFaceTheirTargets();
    if (words.Accept("everywhere")) return EveryArenaPointHasABoard();
    if (words.Accept("on")) {
        if (!words.Accept("water")) words.Reject("water");
        return BoardsOnOpenWater();
    }
    if (words.Accept("within")) return WaterBoardsWithin(static_cast<float>(words.Number()));
    words.Reject("shown, hidden, facing, everywhere, on water or within N");
}

// The texts name the forms that the two functions accept, so a new form has to be added in both
// places.
const Vocabulary<Condition> kConditions = {
    {"board at point N NETWORK SIZE|at ANCHOR", BoardIs},
    {"boards shown|hidden|facing|everywhere|on water|within N", BoardsAre},
};

}  // namespace
}  // namespace drive
