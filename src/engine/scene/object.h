// A node of the scene: a name, a transform, a layer, a tag, an active flag, components and children.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"

// Whether a lookup also enters inactive objects.
enum class Inactive { Skip, Include };
// Which pose stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
enum class ContactPhase { Begin, Stay, End };

class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    // Empty objects. On an active one, each component gets its first hooks as it is added; where values must be set
    // before that, use a Template.
    static Object& CreateRoot(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = {});
    // An instance of the template, under the given name.
    Object& AddChild(std::string name, const Template& source);

    ~Object() override;

    // Takes the object and all beneath it away at the end of the frame, or after a delay in scaled time.
    void Destroy();
    void DestroyAfter(float seconds);
    // Runs the last hooks now. From then on no lookup finds it and Refs test false; its memory lasts for this frame.
    void DestroyNow();
    void DestroyChildren();
    // Has an effect on a root only.
    void SurviveSceneLoads() { survives_ |= !parent_; }

    // "Root/Child/Name"
    std::string Path() const;
    // The template of which this is an instance; empty for a plain object.
    const Template& Origin() const { return origin_; }

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);
    void SetLayerOfAll(Layer layer);

    // ---- Activity

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself, under active parents only.
    bool IsActive() const { return active_; }

    // ---- Tree

    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    // A copy, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const { return {children_.begin(), children_.end()}; }
    // For walks that change nothing.
    std::span<Object* const> ChildView() const { return children_; }
    // By "Name" or "Child/Name", and by name at any depth. Both find inactive objects too.
    Ref<Object> FindChild(std::string_view path) const;
    Ref<Object> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    // Clamped to the range of the siblings.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    // ---- Transform

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a turned object lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const { return Pose().matrix; }
    // Differs whenever the world pose may have changed.
    uint32_t PoseStamp() const { return Pose().stamp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);

    // ---- Components. Lookups match base classes and interfaces; those that go up or down include the object itself.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        BecomeReceiver();
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    Ref<T> Get() const {
        return RefTo<T>(FindHere(Is<T>));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Ref<T> GetInParents() const {
        return RefTo<T>(FindAbove(Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return RefTo<T>(FindBelow(Is<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return RefsTo<T>(components_);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return RefsTo<T>(AllBelow(inactive));
    }
    std::span<Component* const> ComponentView() const { return components_; }

    // ---- Delivery to the components of an active object

    // False when no component listens for the method.
    bool Send(std::string_view method, const Message& message = {});
    void SendContact(ContactPhase phase, const Contact& contact);
    void SendTrigger(ContactPhase phase, Collider& other);

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    using Referable::MarkDestroyed;

    using Filter = bool (*)(Component*);

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        uint32_t stamp = 0;
    };

    Object(std::string name, Object* parent, bool held);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> RefTo(Component* component) {
        return component ? Ref<T>(dynamic_cast<T*>(component), *component) : Ref<T>();
    }
    template <class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        for (Component* component : components) {
            if (Is<T>(component)) refs.push_back(RefTo<T>(component));
        }
        return refs;
    }

    Component* FindHere(Filter filter) const;
    Component* FindAbove(Filter filter) const;
    Component* FindBelow(Filter filter, Inactive inactive) const;
    std::vector<Component*> AllBelow(Inactive inactive) const;
    void CollectBelow(Inactive inactive, std::vector<Component*>& found) const;

    // Tells the component under construction which object it belongs to.
    void BecomeReceiver();
    static Object& TakeReceiver();
    void Adopt(Component* component);

    static std::vector<Object*>& Roots();
    std::vector<Object*>& Siblings() const { return parent_ ? parent_->children_ : Roots(); }
    void Attach(Object* parent);
    void Detach();
    void NoteChildrenChanged();
    void NoteAncestryChanged();

    const WorldPose& Pose() const {
        if (poseIsStale_) UpdatePose();
        return pose_;
    }
    void UpdatePose() const;
    void InvalidatePose();

    // An object owns its components and children; Lifecycle frees a root or a destroyed subtree.
    std::vector<Component*> components_;
    std::vector<Object*> children_;
    Object* parent_ = nullptr;
    Template origin_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable WorldPose pose_;
    mutable bool poseIsStale_ = true;  // then it is stale in all children too

    Layer layer_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = false;  // its template is still building it
    bool ending_ = false;
    bool survives_ = false;
    bool watchesMoves_ = false;
};
