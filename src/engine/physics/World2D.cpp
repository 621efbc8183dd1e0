/*
 * Runs the Box2D world in the fixed step and keeps it in line with the scene. A step pushes
 * changed transforms, builds and velocities into Box2D, simulates, collects the touching pairs,
 * and pulls the results back into the scene. Only then does it tell the listeners, by comparing
 * the pairs with those of the step before. The pose and build last seen are kept in the body, and
 * that is how a change made by a script is told from one made by the simulation.
 */
#include "engine/physics/World2D.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/scene/FrameLoop.h"

#include <box2d/box2d.h>

#include <set>

namespace nox {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Box2D ends the process over a number that is not finite and over a shape without area.
constexpr float MAX_MAGNITUDE = 1e5f;
constexpr float MIN_SIZE = 0.01f;

// NaN becomes 0, and an infinity becomes the limit of its sign.
float Tame(float value) {
    return std::isnan(value) ? 0 : glm::clamp(value, -MAX_MAGNITUDE, MAX_MAGNITUDE);
}

Vector2 Tame(Vector2 vector) {
    return {Tame(vector.x), Tame(vector.y)};
}

b2Vec2 ToBox2D(Vector2 vector) {
    return {Tame(vector.x), Tame(vector.y)};
}

Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The position in the plane, and the angle in radians.
Vector3 PoseOf(const Transform& transform) {
    return {Tame(Vector2(transform.Position())), Tame(glm::radians(ToEuler(transform.Rotation()).z))};
}

// The size loses its sign but the offset keeps it: a scale of -1 in x leaves the box as wide and
// moves it to the other side.
Body2D::Build ScaledBuildOf(const Body2D& body) {
    // Rounded, so that the noise of turning a parent does not count as a change.
    const Vector2 scale = glm::round(Vector2(body.GetTransform().WorldScale()) * 1024.0f) / 1024.0f;
    Body2D::Build build = body.build;
    build.size = glm::max(glm::abs(Tame(build.size * scale)), MIN_SIZE);
    build.offset = Tame(build.offset * scale);
    return build;
}

// Relies on Make having stored the body as user data, and on Remove destroying the Box2D body with
// it.
Body2D& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Body2D*>(fixture.GetBody()->GetUserData().pointer);
}

} // namespace

World2D& World2D::Instance() {
    return Service<World2D>();
}

World2D::World2D() : _world(std::make_unique<b2World>(ToBox2D(gravity))) {
    FrameLoop::Instance().Add(Phase::FixedStep, [this] { Step(); });
}

// Defined here because the header only declares b2World, and the unique_ptr needs the whole type
// to delete it.
World2D::~World2D() = default;

// A body that has not been through a step yet has nothing in Box2D. Clearing the pointer makes
// Push build it anew if it is added again.
void World2D::Remove(Body2D& body) {
    std::erase(_bodies, &body);
    if (body._body)
        _world->DestroyBody(std::exchange(body._body, nullptr));
}

void World2D::Step() {
    // With the last body gone, one more step still has to report the end of its contacts.
    if (_bodies.empty() && _touching.empty())
        return;
    for (Body2D* body : _bodies)
        Push(*body);
    _world->SetGravity(ToBox2D(gravity));
    _world->Step(Time::FIXED_DELTA, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // Must come before Pull, which overwrites the velocities: the contacts then carry the relative
    // velocity from before the collision was solved.
    const std::vector<Touching> before = std::exchange(_touching, FindTouching());
    for (Body2D* body : _bodies)
        Pull(*body);

    // The lower identity goes first, so that a pair has one key even if Box2D swaps its two sides.
    const auto pairOf = [](const Touching& touching) {
        return std::pair<const void*, const void*>(
            std::minmax({touching.first.Identity(), touching.contact.other.Identity()}, std::less()));
    };
    // Starts as the old pairs and loses those that still touch. With AB and BC before and AB and
    // CD now, AB stays, CD begins, and BC is left over as ended.
    std::set<std::pair<const void*, const void*>> ended;
    for (const Touching& touching : before)
        ended.insert(pairOf(touching));
    for (const Touching& touching : _touching)
        Notify(touching, ended.erase(pairOf(touching)) ? &ContactListener::OnContactStay
                                                       : &ContactListener::OnContactBegin);
    for (const Touching& touching : before) {
        if (ended.contains(pairOf(touching)))
            Notify(touching, &ContactListener::OnContactEnd);
    }
}

void World2D::Push(Body2D& body) {
    const Body2D::Build build = ScaledBuildOf(body);
    const Vector3 pose = PoseOf(body.GetTransform());
    const bool isMoved = std::exchange(body._pose, pose) != pose;
    // The exchange stands first so that the new build is stored in any case; Make reads it, and
    // the pose stored above.
    if (std::exchange(body._built, build) != build || !body._body) {
        Make(body);
    } else if (isMoved) {
        body._body->SetTransform(ToBox2D(pose), pose.z);
        body._body->SetAwake(true);
        // Setting a transform wakes nothing in Box2D, so a body asleep on this one would stay
        // hanging in the air.
        for (b2ContactEdge* edge = body._body->GetContactList(); edge; edge = edge->next)
            edge->other->SetAwake(true);
    }
    body._body->SetLinearVelocity(ToBox2D(body.velocity));
}

// Box2D's body is replaced as a whole, so a turning body loses its spin; Push gives it back its
// linear velocity.
void World2D::Make(Body2D& body) {
    const Body2D::Build& build = body._built;
    b2BodyDef definition;
    definition.type = build.motion == BodyMotion::Dynamic     ? b2_dynamicBody
                      : build.motion == BodyMotion::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
    definition.position = ToBox2D(body._pose);
    definition.angle = body._pose.z;
    definition.gravityScale = Tame(build.gravityScale);
    definition.fixedRotation = !build.canTurn;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    if (body._body)
        _world->DestroyBody(body._body);
    body._body = _world->CreateBody(&definition);

    b2PolygonShape box;
    box.SetAsBox(build.size.x / 2, build.size.y / 2, ToBox2D(build.offset), 0);
    b2CircleShape circle;
    circle.m_radius = build.size.x / 2;
    circle.m_p = ToBox2D(build.offset);
    b2FixtureDef fixture;
    // CreateFixture copies the shape, so both can live on the stack. A circle takes its diameter
    // from the width alone.
    fixture.shape = build.shape == BodyShape::Circle ? static_cast<b2Shape*>(&circle) : &box;
    fixture.friction = std::max(Tame(build.friction), 0.0f);
    fixture.restitution = Clamp01(build.bounciness);
    body._body->CreateFixture(&fixture);

    // Left to itself, Box2D can round the inertia of a small shape far from its origin to nothing.
    const float mass = build.size.x * (build.shape == BodyShape::Circle ? build.size.x : build.size.y);
    const float spread = glm::dot(build.size, build.size) / 12;
    // Box2D wants the inertia about the body's origin and subtracts mass * offset² itself. The
    // factor 1.001 leaves a remainder above zero even where the spread is lost in rounding. A box
    // of 2 by 1 without offset has mass 2 and inertia 2 * 5 / 12, about 0.83.
    const b2MassData massData{mass, ToBox2D(build.offset),
                              mass * (spread + glm::dot(build.offset, build.offset) * 1.001f)};
    body._body->SetMassData(&massData);
}

// Needs a Box2D body, which Push has made earlier in the same step.
void World2D::Pull(Body2D& body) {
    if (body._body->GetType() == b2_staticBody)
        return;
    Transform& transform = body.GetTransform();
    body.velocity = FromBox2D(body._body->GetLinearVelocity());
    transform.SetPosition({FromBox2D(body._body->GetPosition()), transform.Position().z});
    // Setting the rotation would wipe out a tilt about x or y, so it is left alone while the angle
    // is unchanged.
    if (body._body->GetAngle() != body._pose.z)
        transform.SetRotation(AngleAxis(glm::degrees(body._body->GetAngle()), {0, 0, 1}));
    // Read back from the transform, not from Box2D, so that rounding on the way does not look like
    // a move in the next Push.
    body._pose = PoseOf(transform);
}

std::vector<World2D::Touching> World2D::FindTouching() const {
    std::vector<Touching> found;
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching())
            continue;
        const Body2D& first = OwnerOf(*contact->GetFixtureA());
        const Body2D& second = OwnerOf(*contact->GetFixtureB());
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from the first to the second; negated, it points towards the
        // first, whose view this is. Only the first point of the manifold is reported.
        found.push_back({first.GetSceneObject(),
                         {second.GetSceneObject(), FromBox2D(manifold.points[0]), -FromBox2D(manifold.normal),
                          second.velocity - first.velocity}});
    }
    return found;
}

void World2D::Notify(const Touching& touching, Notice notice) {
    const auto tell = [notice](const Handle<SceneObject>& object, const Contact2D& contact) {
        // A listener may destroy the object or change its components, so the handle and the count
        // are checked again on each turn.
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            auto* listener = dynamic_cast<ContactListener*>(&component);
            if (listener && component.IsActiveAndEnabled())
                Guarded([&] { (listener->*notice)(contact); });
        }
    };
    const Contact2D& contact = touching.contact;
    tell(touching.first, contact);
    // The other side gets the same point, with the normal and the velocity turned round.
    tell(contact.other, {touching.first, contact.point, -contact.normal, -contact.relativeVelocity});
}

} // namespace nox
