/*
 * Mirrors RigidBody components in a Box2D world. Enabling a RigidBody gives it a twin in the run's
 * Simulation and disabling it takes the twin away. While there are twins, each fixed step copies
 * the objects' state into Box2D, steps it, copies velocities and positions back, and then tells
 * the CollisionHandlers which contacts began, lasted or ended. Lengths are divided by
 * UNITS_PER_METRE on the way in and multiplied by it on the way out.
 */
#include "engine/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Dispatch.h"

namespace {

constexpr float UNITS_PER_METRE = 10;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// In scene units. It absorbs the rounding of the trip through metres and parent transforms, which
// would otherwise look like a move by code and stop the body at every step.
constexpr float TOLERANCE = 0.01f;
constexpr float SMALLEST_SIDE = 1;  // Box2D cannot hold a shape that has shrunk to nothing.

using Outline = std::vector<Vec2>;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * UNITS_PER_METRE;
}

bool IsNear(Vec2 a, Vec2 b) {
    return Distance(a, b) < TOLERANCE;
}

// The object's solid shapes, around its world position.
std::vector<Outline> OutlinesOf(const Object& object) {
    std::vector<Outline> outlines;
    for (const Collider* collider : HandlersOf<Collider>(&object)) {
        const Vec2 size = collider->WorldBounds().Size();
        // A collider this thin is left out rather than refused, so a body can end up with no
        // shapes at all.
        if (std::min(size.x, size.y) < SMALLEST_SIDE) continue;
        Outline& outline = outlines.emplace_back(collider->WorldOutline());
        if (outline.size() > b2_maxPolygonVertices)
            throw std::logic_error(object.name + " has too many corners");
        // Corners relative to the object stay the same when it only moves, so a move needs no new
        // shapes. Rotation and scale are already in the corners, which is why the body's own angle
        // stays 0.
        for (Vec2& corner : outline) corner -= object.WorldPosition();
    }
    return outlines;
}

// A RigidBody's twin in the simulation. The object is the truth: the twin copies it before each step.
struct Twin {
    RigidBody* source;
    b2Body* body;
    std::vector<Outline> outlines = {};

    void Pull() {
        const Vec2 position = source->object().WorldPosition();
        // Push left the object where the body is, so a difference here means that code has moved
        // it. If the body is at 50 units and the object at 60, the body jumps to 6 metres and
        // loses its speed.
        if (!IsNear(position, ToUnits(body->GetPosition()))) {
            body->SetTransform(ToMetres(position), 0);
            body->SetLinearVelocity(b2Vec2_zero);
        }
        body->SetType(source->type == RigidBody::Type::Dynamic ? b2_dynamicBody : b2_staticBody);
        body->SetGravityScale(source->gravityScale);
        body->SetLinearDamping(source->linearDrag);

        std::vector<Outline> wanted = OutlinesOf(source->object());
        const auto same = [](const Outline& a, const Outline& b) { return std::ranges::equal(a, b, IsNear); };
        // Only on a change, because replacing the fixtures also throws away the body's contacts in
        // Box2D.
        if (!std::ranges::equal(wanted, outlines, same)) Reshape(std::move(wanted));
    }

    void Push() const {
        source->velocity = ToUnits(body->GetLinearVelocity());
        const Vec2 position = ToUnits(body->GetPosition());
        // Smaller drift stays in the body and adds up. At 0.004 units a step the object is moved
        // on the third step, when the gap is 0.012.
        if (!IsNear(position, source->object().WorldPosition())) source->object().SetWorldPosition(position);
    }

    // Replaces all fixtures and keeps the outlines they were made from, for the next Pull to
    // compare with.
    void Reshape(std::vector<Outline> wanted) {
        outlines = std::move(wanted);
        while (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);
        for (const Outline& outline : outlines) {
            std::vector<b2Vec2> corners;
            std::ranges::transform(outline, std::back_inserter(corners), ToMetres);
            b2PolygonShape shape;
            shape.Set(corners.data(), static_cast<int>(corners.size()));
            body->CreateFixture(&shape, 1)->SetFriction(0);
        }
    }
};

// The run's one physics world, made when the first body appears.
class Simulation : public Tracked {
public:
    Simulation() { world.SetAllowSleeping(false); }

    // Steps only while it has bodies, so that an engine with none may rest.
    void Add(RigidBody& source) {
        if (twins.empty()) Engine::Current().fixedStep.Add(this, &Simulation::Step);
        // The body starts static, at the origin and without shapes. The first Pull sets its type,
        // place and outline before the world steps.
        b2BodyDef definition;
        definition.fixedRotation = true;
        twins.push_back({&source, world.CreateBody(&definition)});
    }

    // The RigidBody must have been added before; Component calls OnEnabled and OnDisabled in turn,
    // which pairs the two.
    void Remove(RigidBody& source) {
        const auto twin = std::ranges::find(twins, &source, &Twin::source);
        world.DestroyBody(twin->body);
        twins.erase(twin);
        if (twins.empty()) Engine::Current().fixedStep.Remove(this, &Simulation::Step);
    }

private:
    struct Contact {
        Ref<Object> listener;
        Ref<Object> other;

        bool operator==(const Contact&) const = default;
    };

    static bool Holds(const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    }

    // A contact is dropped silently once either object is gone, so the survivor hears no exit.
    static void Notify(const Contact& contact, void (CollisionHandler::*callback)(Object&)) {
        if (contact.listener && contact.other) Dispatch(contact.listener.Get(), callback, *contact.other);
    }

    void Step() {
        for (Twin& twin : twins) twin.Pull();
        world.Step(FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Twin& twin : twins) twin.Push();

        // Handlers are called only after the loops over `twins`, and the loops below walk contact
        // lists that only Step replaces, so a handler may enable or disable bodies. All exits come
        // before the first enter or stay.
        const std::vector<Contact> before = std::exchange(contacts, FindContacts());
        for (const Contact& contact : before) {
            if (!Holds(contacts, contact)) Notify(contact, &CollisionHandler::OnCollisionExit);
        }
        for (const Contact& contact : contacts) {
            const bool lasts = Holds(before, contact);
            Notify(contact, lasts ? &CollisionHandler::OnCollisionStay : &CollisionHandler::OnCollisionEnter);
        }
    }

    // One contact for each way round, however many shapes of the two bodies touch.
    std::vector<Contact> FindContacts() const {
        std::vector<Contact> found;
        for (const Twin& twin : twins) {
            // Box2D lists a contact as soon as two bounding boxes overlap; IsTouching tells
            // whether the shapes themselves meet.
            for (const b2ContactEdge* edge = twin.body->GetContactList(); edge; edge = edge->next) {
                const RigidBody* other = std::ranges::find(twins, edge->other, &Twin::body)->source;
                const Contact contact{twin.source->object(), other->object()};
                if (edge->contact->IsTouching() && !Holds(found, contact)) found.push_back(contact);
            }
        }
        return found;
    }

    // The y axis points up, and 98.1 units become 9.81 metres. A body feels this only in
    // proportion to its gravityScale.
    b2World world{ToMetres({0, -RigidBody::GRAVITY})};
    std::vector<Twin> twins;
    std::vector<Contact> contacts;
};

}  // namespace

void RigidBody::OnEnabled() {
    PerRun<Simulation>().Add(*this);
}

void RigidBody::OnDisabled() {
    PerRun<Simulation>().Remove(*this);
}
