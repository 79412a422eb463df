/*
 * Implements the scene tree, the lookups and the delivery of messages. Changes to the tree or to
 * activity first update the links and flags, then notify the engine's components, and then let
 * Lifecycle run the hooks that have become due. Objects own their children and components through
 * plain pointers, so destruction goes through Lifecycle, which detaches a subtree before freeing
 * it.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace {

// Set just before a component is constructed and cleared when it is taken, so it passes on the
// object for one construction only.
Object* receiver = nullptr;

}  // namespace

// Activity is set directly, since a new object has no components whose hooks could be due. A held
// object starts inactive whatever its parent is.
Object::Object(std::string name, Object* parent, bool held) : name(std::move(name)), held_(held) {
    active_ = !held && (!parent || parent->active_);
    Attach(parent);
}

// Children go before components, both from the last to the first. Each component leaves the list
// before its destructor runs, so a lookup made there does not meet it. The object does not leave
// its parent's list here; that must have happened before.
Object::~Object() {
    while (!children_.empty()) {
        delete children_.back();
        children_.pop_back();
    }
    while (!components_.empty()) {
        const std::unique_ptr<Component> last(components_.back());
        components_.pop_back();
    }
}

Object& Object::CreateRoot(std::string name) { return *new Object(std::move(name), nullptr, false); }

// The fields can be set directly because a new object has no components to notify and its pose
// starts out stale. The layer is copied once; later changes to the parent's layer do not follow.
Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = *new Object(std::move(name), this, false);
    child.layer_ = layer_;
    child.localPosition_ = localPosition;
    return child;
}

Object& Object::AddChild(std::string name, const Template& source) {
    return source.Instantiate({.parent = this, .name = std::move(name)});
}

void Object::Destroy() { Lifecycle::Doom(*this); }
void Object::DestroyNow() { Lifecycle::DestroyNow({this}); }

void Object::DestroyAfter(float seconds) {
    Scheduler::Schedule({.owner = this, .action = [this] { Destroy(); }, .due = Time::Now() + seconds});
}

void Object::DestroyChildren() {
    // Destroy only notes each child down, so the list does not change during the walk.
    for (Object* child : children_) child->Destroy();
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (Component* component : components_) component->AtLayerChanged();
}

void Object::SetLayerOfAll(Layer layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerOfAll(layer);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    // The parent hears of the switch even when its own inactivity keeps this object inactive and
    // Refresh finds nothing to do.
    if (parent_) parent_->NoteChildrenChanged();
    Lifecycle::Refresh({this});
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Does nothing for a destroyed or ending object or for the parent it already has. Moving it
// beneath itself would make a cycle, on which the recursive walks would never end, so that throws.
void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (!IsAlive() || ending_ || parent == parent_) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot lie beneath itself");

    // The world pose has to be read before the object is detached, while the old parent still
    // counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // What leaves a surviving root to become a root itself goes on surviving.
    survives_ = !parent && Root().survives_;
    Detach();
    Attach(parent.Get());
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        Vec3 localScale = localScale_;
        // With its own scale at 1, WorldScale gives what the new parent passes on. A former world
        // scale of 6 under an inherited 2 makes the local scale 3. An axis with an inherited 0
        // keeps its old local scale, as no division could restore it.
        SetLocalScale(1);
        const Vec3 inherited = WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
        SetLocalScale(localScale);
    }
    NoteAncestryChanged();
    // Comes last because hooks run here and may change the tree again; by now links and pose are
    // settled.
    Lifecycle::Refresh({this});
}

// For "A/B", a child named A that has no B does not end the search: the next child named A is
// tried too. Without a slash the whole path is the name.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches depth first, so a match deep under the first child comes before the second child
// itself.
Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        if (Ref<Object> found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // A destroyed root of a subtree is in no list and has no parent, so going on would put it back
    // among the roots.
    if (!IsAlive()) return;
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index is the final place, counted after the removal: moving A to 2 in A, B, C gives B,
    // C, A.
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->NoteChildrenChanged();
}

void Object::MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

std::vector<Object*>& Object::Roots() {
    // Allocated once and never deleted, so the list outlives static destruction.
    static auto* roots = new std::vector<Object*>;
    return *roots;
}

void Object::Attach(Object* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    if (parent_) parent_->NoteChildrenChanged();
}

void Object::Detach() {
    // Must come before parent_ is cleared, since Siblings picks the list by it.
    std::erase(Siblings(), this);
    if (Object* former = std::exchange(parent_, nullptr)) former->NoteChildrenChanged();
}

void Object::NoteChildrenChanged() {
    for (Component* component : components_) component->AtChildrenChanged();
}

void Object::NoteAncestryChanged() {
    for (Component* component : AllBelow(Inactive::Include)) component->AtAncestryChanged();
}

void Object::BecomeReceiver() { receiver = this; }

Object& Object::TakeReceiver() {
    if (!receiver) throw std::logic_error("a component must be made by Object::Add");
    return *std::exchange(receiver, nullptr);
}

// The component joins the list before its first hooks run, so those hooks can already find it on
// the object.
void Object::Adopt(Component* component) {
    components_.push_back(component);
    Lifecycle::Refresh(*component);
}

Component* Object::FindHere(Filter filter) const {
    const auto found = std::find_if(components_.begin(), components_.end(), filter);
    return found == components_.end() ? nullptr : *found;
}

Component* Object::FindAbove(Filter filter) const {
    if (Component* found = FindHere(filter)) return found;
    return parent_ ? parent_->FindAbove(filter) : nullptr;
}

// The object itself is searched even when inactive. Skip looks at each child's own switch, so
// children switched on under an inactive starting object are still found.
Component* Object::FindBelow(Filter filter, Inactive inactive) const {
    if (Component* found = FindHere(filter)) return found;
    for (Object* child : children_) {
        if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
        if (Component* found = child->FindBelow(filter, inactive)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::AllBelow(Inactive inactive) const {
    std::vector<Component*> found;
    CollectBelow(inactive, found);
    return found;
}

// Appends in tree order, parents before children; callers that need creation order sort
// afterwards.
void Object::CollectBelow(Inactive inactive, std::vector<Component*>& found) const {
    found.insert(found.end(), components_.begin(), components_.end());
    for (Object* child : children_) {
        if (child->activeSelf_ || inactive == Inactive::Include) child->CollectBelow(inactive, found);
    }
}

// Calls every matching listener of each component that Deliver lets through. On an inactive object
// the result is false even if listeners exist.
bool Object::Send(std::string_view method, const Message& message) {
    bool heard = false;
    Lifecycle::Deliver(components_, "a message", [&](Component& component) {
        for (size_t i = 0; i < component.listeners_.size(); ++i) {
            if (component.listeners_[i].method != method) continue;
            heard = true;
            Call(component.listeners_[i].handler, message);
        }
    });
    return heard;
}

void Object::SendContact(ContactPhase phase, const Contact& contact) {
    // The ContactPhase enumerators index this table, so both must keep the same order.
    static constexpr std::array kHooks{&Component::AtContactBegin, &Component::AtContactStay, &Component::AtContactEnd};
    Lifecycle::Deliver(components_, "a contact hook",
                       [&](Component& component) { (component.*kHooks[static_cast<int>(phase)])(contact); });
}

void Object::SendTrigger(ContactPhase phase, Collider& other) {
    // Indexed by ContactPhase as well, in the order Begin, Stay, End.
    static constexpr std::array kHooks{&Component::AtTriggerBegin, &Component::AtTriggerStay, &Component::AtTriggerEnd};
    Lifecycle::Deliver(components_, "a trigger hook",
                       [&](Component& component) { (component.*kHooks[static_cast<int>(phase)])(other); });
}
