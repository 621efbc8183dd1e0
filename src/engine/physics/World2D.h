#pragma once

#include "engine/physics/Body2D.h"

#include <memory>

class b2World;

namespace nox {

/// Simulates the enabled bodies, and tells their listeners of contacts. Main thread only.
class World2D {
public:
    static World2D& Instance();

    World2D();
    ~World2D();

    Vector2 gravity{0, -9.81f};

    void Add(Body2D& body) { _bodies.push_back(&body); }
    void Remove(Body2D& body);

private:
    struct Touching {
        Handle<SceneObject> first;
        /// As the first sees it.
        Contact2D contact;
    };

    using Notice = void (ContactListener::*)(const Contact2D&);

    static void Notify(const Touching& touching, Notice notice);
    static void Pull(Body2D& body);

    void Step();
    void Push(Body2D& body);
    void Make(Body2D& body);
    std::vector<Touching> FindTouching() const;

    std::unique_ptr<b2World> _world;
    std::vector<Body2D*> _bodies;
    std::vector<Touching> _touching;
};

} // namespace nox
