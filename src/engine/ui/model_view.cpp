/*
 * Shows a 3D model in an interface rectangle by hanging it under a stand object that is scaled,
 * turned and moved to fit. Each Show clears the old stand, builds the model and calls Measure,
 * which stores the model's box and poses the stand. AfterFrame then gathers the renderers again
 * and repeats the pose, so the model follows changes of the rectangle. Collect draws from that
 * gathered list and adapts the calls to the interface.
 */
#include "engine/ui/model_view.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"
#include "engine/ui/drawing/materials.h"

namespace ui {
namespace {

// Gives a call that would be lit by the world's sun the light of the interface.
void Relight(DrawCall& call) {
    const Material& original = *call.material;
    if (original.GetShader().Name() != "lit" || original.pass == Pass::Additive) return;
    // The shared material knows nothing of the original's texture and colour, so both move into
    // the call before the material is swapped.
    if (!call.texture) call.texture = original.texture.Get();
    call.tint = call.tint * original.color;
    call.material = &ModelMaterial();
}

}  // namespace

ModelView::ModelView() { blocksPointer = false; }

Object& ModelView::Show(const Template& model) {
    shown_ = model.Instantiate({.parent = ClearedStand()});
    Measure();
    return *shown_;
}

Object& ModelView::Show(std::string_view modelPath) {
    shown_ = ClearedStand().AddChild("Model");
    Model::Load(modelPath)->AddMergedTo(*shown_);
    Measure();
    return *shown_;
}

Object& ModelView::Show(Ref<Mesh> mesh, std::vector<Ref<Material>> materials) {
    shown_ = ClearedStand().AddChild("Model");
    auto& renderer = shown_->Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    Measure();
    return *shown_;
}

void ModelView::Clear() {
    // The model hangs under the stand and goes with it. It has to go at once, or AdoptRenderers
    // would gather the old renderers along with the new.
    if (stand_) stand_->DestroyNow();
}

Object& ModelView::ClearedStand() {
    Clear();
    stand_ = object.AddChild("Stand");
    return *stand_;
}

void ModelView::SetTurn(Vec2 turn) {
    turn_ = turn;
    Pose();
}

void ModelView::AfterFrame() {
    AdoptRenderers();
    // Unscaled time keeps the model turning at its own pace whatever the game's time scale, and
    // Repeat keeps the yaw within one turn.
    turn_.y = Repeat(turn_.y + spin * Time::UnscaledDelta(), 360);
    Pose();
}

void ModelView::AdoptRenderers() {
    // Renderers that were moved out of this object are handed back to the world before the list is
    // replaced, since nothing remembers them afterwards.
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer && !renderer->object.IsWithin(object)) renderer->isInInterface = false;
    }
    renderers_ = object.GetAllInChildren<Renderer>(Inactive::Include);
    for (const Ref<Renderer>& renderer : renderers_) renderer->isInInterface = true;
}

// Finds the model's box in the stand's space, by chaining local poses, which works even under a scale of 0.
void ModelView::Measure() {
    std::optional<Bounds> whole;
    for (const Ref<MeshRenderer>& renderer : shown_->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        Mat4 toStand(1);
        // The walk stops below the stand, so the stand's own scale and turn do not enter the box
        // that they are later computed from.
        for (Ref<Object> node = renderer->object; node != stand_; node = node->Parent()) {
            toStand = ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toStand;
        }
        const Bounds part = renderer->mesh->GetBounds().Transformed(toStand);
        // Starting from the first part, not from an empty box at the origin, keeps the origin out
        // of the bounds of a model that lies away from it.
        if (!whole) whole = part;
        whole->Include(part);
    }
    bounds_ = whole.value_or(Bounds::Around({}, Vec3(1)));
    AdoptRenderers();
    Pose();
}

void ModelView::Pose() {
    if (!stand_) return;
    // The size is that of the cylinder round the box, so that it does not change while the model spins.
    const Vec3 size = bounds_.Size();
    const float diameter = Length(Vec2(size.x, size.z)), pitch = turn_.x * kDegreesToRadians;
    // Tilting shows less of the height and more of the round top. A diameter of 2 and a height of
    // 3 at a pitch of 30 degrees are seen about 3 * 0.87 + 2 * 0.5 = 3.6 high.
    const Vec2 seen(diameter, size.y * std::abs(std::cos(pitch)) + diameter * std::abs(std::sin(pitch)));
    const Vec2 ratio = element.Size() / glm::max(seen, Vec2(1e-4f));
    const float scale = std::min(ratio.x, ratio.y);
    // The yaw applies first, about the model's own upright axis, and the pitch then tilts the
    // result, so the tilt stays the same during a spin.
    const Quat rotation = AngleAxis(turn_.x, kRight) * AngleAxis(turn_.y, kUp);
    stand_->SetLocalScale(scale);
    stand_->SetLocalRotation(rotation);
    // Takes away where the box's centre lands after turning and scaling, which puts that centre in
    // the middle of the rectangle.
    stand_->SetLocalPosition(Vec3(element.LocalRect().Center(), 0) - rotation * bounds_.Center() * scale);
}

void ModelView::Collect(DrawList& list, const Dressing& dressing) const {
    // The list may already hold calls of others, and only those added from here on may be changed.
    const size_t first = list.calls.size();
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer && renderer->IsRunning()) renderer->Collect(list);
    }
    const std::span<DrawCall> calls = std::span(list.calls).subspan(first);
    if (calls.empty()) return;
    // Solid parts go first so that blended ones mix with them, and each group keeps its order.
    // This comes before Relight, which can replace the material that is asked here.
    std::stable_partition(calls.begin(), calls.end(), [](const DrawCall& call) { return !call.material->IsBlended(); });
    for (DrawCall& call : calls) {
        Relight(call);
        call.tint = call.tint * dressing.tint;
        call.transform = dressing.displacement * call.transform;
        call.clip = dressing.clip;
    }
    // Models lie over each other in the interface's order, not by their depth.
    calls.front().clearsDepth = dressing.area;
}

}  // namespace ui
