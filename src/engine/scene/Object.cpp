/*
 * Holds the tree together: ownership, activity and geometry. Parents own their children and
 * components. Whether an object is active in the tree is cached in each node and refreshed for a
 * whole subtree before its components hear of it, while sizes and transforms are worked out
 * through the parents at every call. Destroy only queues the object with the World, which takes it
 * apart later.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

// `activeInTree` reads the member `active`, which must therefore stay declared before it.
Object::Object(Scene& scene, Object* parent, std::string name, const Placement& placement)
    : name(std::move(name)),
      position(placement.at),
      size(placement.size),
      anchor(placement.anchor),
      pivot(placement.pivot),
      stretch(placement.stretch),
      rotation(placement.rotation),
      scale(placement.scale),
      layer(placement.layer),
      order(placement.order),
      scene(&scene),
      parent(parent),
      active(placement.active),
      activeInTree(active && parent && parent->activeInTree) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const Placement& placement) {
    return *children.emplace_back(std::make_unique<Object>(*scene, this, std::move(childName), placement));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    // Queued, so that the calling code can finish setting the component up before OnCreated. Under
    // a hidden object nothing is queued, as SetActive will reach the component through Wake.
    if (activeInTree) Scenes().newComponents.emplace_back(*component);
    return *components.emplace_back(std::move(component));
}

std::vector<Component*> Object::ComponentsBelow() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

// Own components first, then each child's subtree in turn; FindBelow relies on this order to
// prefer the object itself.
void Object::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

void Object::ThrowMissing(const char* type) const {
    throw std::logic_error(fmt::format("object '{}' has no component {}", name, type));
}

// A copy, so a caller may change the tree while it walks the list, as DestroyChildren does.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

// Depth first: a match deep inside the first child wins over a second child of that name.
Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (Object* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

// Needs a parent, so it is not for a scene's root.
int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    const auto self = std::ranges::find_if(siblings, [this](const auto& s) { return s.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent->children;
    // Counted without the object itself: among four siblings the last index is 3, and a larger one
    // is clamped to it.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetActive(bool isActive) {
    if (active == isActive) return;
    active = isActive;
    InheritFromParent();
    Wake();
}

void Object::InheritFromParent() {
    if (parent) scene = parent->scene;
    activeInTree = active && (!parent || parent->activeInTree);
    if (!activeInTree) {
        for (const auto& component : components) component->StopAllRoutines();
    }
    for (const auto& child : children) child->InheritFromParent();
}

void Object::Wake() {
    // The list is gathered beforehand, so callbacks may add or detach objects; deletion waits for
    // DestroyDoomed, which keeps the pointers good.
    for (Component* component : ComponentsBelow()) component->SyncWithObject();
}

void Object::Destroy() {
    Scenes().doomedObjects.emplace_back(this);
}

void Object::DestroyChildren() {
    for (Object* child : Children()) {
        child->SetActive(false);
        child->Destroy();
        // `discarded` takes over ownership; otherwise the child would die here, perhaps while one
        // of its own callbacks is running.
        Scenes().discarded.push_back(child->Detach());
        child->parent = nullptr;
    }
}

Vec2 Object::RectSize() const {
    if (!parent) return scene->camera.ViewSize();
    // A size of 10 with a stretch of 1 in a parent 200 wide gives 210. Without stretch the parents
    // need not be asked.
    return stretch == Vec2{} ? size : size + stretch * parent->RectSize();
}

Rect Object::LocalRect() const {
    const Vec2 full = RectSize();
    // The origin is the pivot, so the centre lies opposite: a pivot of 1 on a width of 100 puts
    // the centre at -50 and the right edge at 0.
    return Rect::Around(pivot * full * -0.5f, full);
}

// Measured from the parent's pivot, which is the origin of its space: in a parent 200 wide with a
// central pivot, an anchor of 1 gives 100.
Vec2 Object::AnchorPoint() const {
    if (!parent || anchor == parent->pivot) return {};
    return (anchor - parent->pivot) * parent->RectSize() * 0.5f;
}

Affine Object::ToParent() const {
    return Affine::From(AnchorPoint() + position, rotation, scale);
}

Affine Object::ToWorld() const {
    return parent ? parent->ToWorld() * ToParent() : ToParent();
}

void Object::SetWorldPosition(Vec2 world) {
    position = (parent ? parent->ToWorld().Inverse() * world : world) - AnchorPoint();
}

bool Object::IsSeen() const {
    for (const Object* object = this; object; object = object->Parent()) {
        if (object->alpha <= 0) return false;
    }
    return true;
}
