/*
 * Finds scene objects by a name or a path of names, and builds the `tree` command and the `object`
 * condition on that search. The search for active objects and the one that explains an absence
 * both go through Find, which splits the path at its slashes and has Collect walk the scene from
 * each root.
 */
#include "drive/objects.h"

#include <span>

#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/scene/scene.h"

namespace drive {
namespace {

bool IsNamed(const Object& object, std::string_view name) {
    std::string_view own = object.name;
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

// `names` are what is left of the path below `object`'s parent.
void Collect(Object& object, std::span<const std::string> names, Inactive inactive, std::vector<Ref<Object>>& found) {
    // Leaves out the whole branch, children included.
    if (!object.IsActive() && inactive == Inactive::Skip) return;
    if (IsNamed(object, names.front())) {
        if (names.size() == 1) {
            found.emplace_back(object);
        } else {
            // Only the children see the shorter path: with Shop/Buy, those of a Shop look for Buy
            // alone. The last name is never cut off, so a Buy inside a Buy is found too.
            names = names.subspan(1);
        }
    }
    for (Object* child : object.ChildView()) Collect(*child, names, inactive, found);
}

std::vector<Ref<Object>> Find(std::string_view name, Inactive inactive) {
    if (name.starts_with('@')) name.remove_prefix(1);
    std::vector<std::string> names = SplitNonEmpty(name, '/');
    // Collect reads names.front(), so an empty list, as from a lone @, must not reach it.
    if (names.empty()) throw SyntaxError("an object's name is missing");
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Scene::Roots()) Collect(*root, names, inactive, found);
    return found;
}

// "Name[2]" asks for at least two of them.
Check ObjectIsActive(Session&, Words& words) {
    std::string name = words.Word();
    const size_t least = TakeOrdinal(name).value_or(1);
    // Searches afresh at each call, so the answer follows the scene while a script waits on it.
    return [name, least]() -> Finding {
        std::vector<Ref<Object>> objects = FindObjects(name);
        if (objects.empty()) return {false, ExplainAbsence(name)};
        const bool enough = objects.size() >= least;
        if (least == 1) return {true, objects.front()->Path() + " is active"};
        return {enough, fmt::format("{} active objects are named {}", objects.size(), name)};
    };
}

void PrintBranch(const Object& object, int depth) {
    if (!object.IsActive()) return;
    fmt::print("{:{}}{}\n", "", 2 * depth, object.name);
    for (const Object* child : object.ChildView()) PrintBranch(*child, depth + 1);
}

void PrintTree(Session&, Words& words) {
    std::string name = words.AtEnd() ? "" : words.Word();
    std::vector<Ref<Object>> tops = name.empty() ? Scene::Roots() : FindObjects(name);
    if (tops.empty() && !name.empty()) throw Failure(ExplainAbsence(name));
    for (const Ref<Object>& top : tops) PrintBranch(*top, 0);
}

const Vocabulary<Command> kCommands = {{"tree [Name]", PrintTree}};
const Vocabulary<Condition> kConditions = {{"object Name[N]", ObjectIsActive}};

}  // namespace

std::vector<Ref<Object>> FindObjects(std::string_view name) { return Find(name, Inactive::Skip); }

std::optional<int> TakeOrdinal(std::string& word) {
    size_t bracket = word.rfind('[');
    if (bracket == word.npos || !word.ends_with(']')) return std::nullopt;
    // In Buy[2] the bracket is at 3 and the number is the one character from 4 on; the word
    // becomes Buy. If no number is read, the word stays whole.
    std::optional<int> ordinal = TryParseInt(word.substr(bracket + 1, word.size() - bracket - 2));
    if (ordinal) word.erase(bracket);
    return ordinal;
}

std::string ExplainAbsence(std::string_view name) {
    std::vector<Ref<Object>> inactive = Find(name, Inactive::Include);
    return inactive.empty() ? fmt::format("no object is named {}", name) : inactive.front()->Path() + " is not active";
}

}  // namespace drive
