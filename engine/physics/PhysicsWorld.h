#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collision.h"

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <memory>
#include <optional>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTransform;
class btTypedConstraint;
class btSequentialImpulseConstraintSolver;

namespace Engine {

class Collider;
class Context;
class GameObject;
class Joint;
class Rigidbody;

// The scene's rigid-body simulation on Bullet. Add it once with
// context.AddSystem<PhysicsWorld>(context) before any collider is enabled.
// It steps on the loop's fixed step, writes dynamic bodies back to their
// transforms and calls the collision and trigger hooks of the components on
// each collider's object (and on its body's object).
class PhysicsWorld : public FrameSystem {
public:
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    enum class TriggerQuery { Collide, Ignore };

    explicit PhysicsWorld(Context& context);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedStep(float step) override;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);

    // The collision matrix: pairs of layers that pass through each other.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool IsLayerCollisionIgnored(int layerA, int layerB) const;

    // Moves every collider and body to its object's placement without
    // stepping, so queries see objects moved while no step runs.
    void SyncTransforms();

    // The nearest collider on a layer of the mask along the ray. The ray
    // direction need not be unit length but must not be zero.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                                      TriggerQuery triggers = TriggerQuery::Collide);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                         std::uint32_t layerMask = AllLayers,
                                         TriggerQuery triggers = TriggerQuery::Collide);

    int BodyCount() const;
    // Solver iterations of the last step: the largest total an awake body
    // asked for, at least DefaultSolverIterations.
    static constexpr int DefaultSolverIterations = 10;
    // Touching pairs Bullet keeps in its preallocated pools. Its own default
    // (4,096) is 4 MB written at start-up for scenes that have a few hundred;
    // pairs beyond the pool are allocated one by one.
    static constexpr int ContactPoolSize = 512;
    int SolverIterations() const { return _solverIterations; }

    // Called by the physics components themselves.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void MarkColliderDirty(Collider& collider);
    Bounds ColliderBounds(const Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void MarkBodyDirty(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    void TeleportBody(Rigidbody& body);
    btRigidBody* NativeBody(const Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void MarkJointDirty(Joint& joint, bool recaptureFrames);
    void ApplyJointSettings(Joint& joint);
    btTypedConstraint* NativeConstraint(const Joint& joint);

    struct BodySlot;
    struct JointSlot;

private:
    class LayerFilter;
    struct PendingEvent {
        enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
        Kind EventKind = Kind::TriggerEnter;
        std::uint64_t A = 0; // collider ids, A < B
        std::uint64_t B = 0;
        // The two colliders as they were when the event was made, good
        // while _colliderRemovals still equals Removals; after any collider
        // has left, they are looked up by id instead.
        Collider* ColliderA = nullptr;
        Collider* ColliderB = nullptr;
        std::uint64_t Removals = 0;
        Vec3 VelocityA{0.0f};
        Vec3 VelocityB{0.0f};
        // A run of the step's _contactPoints, so an event stays small to
        // copy: a Bullet manifold keeps four points, two manifolds of one
        // pair (rare) fill the rest.
        static constexpr std::uint32_t MaxContacts = 8;
        std::uint32_t FirstContact = 0;
        std::uint32_t ContactCount = 0; // normals point towards A
        bool Resting = false;           // neither body is awake
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // A pair's colliders are registered for as long as it is listed:
    // RemoveCollider ends a collider's pairs before it goes.
    struct PairEntry {
        PairKey Key;
        bool Trigger = false;
        Collider* ColliderA = nullptr;
        Collider* ColliderB = nullptr;
    };

    BodySlot& CreateSlot(GameObject& object, Rigidbody* owner, bool trigger);
    void DestroySlot(BodySlot& slot);
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void BuildSlot(BodySlot& slot);
    void BuildPending();
    void BuildJoint(JointSlot& slot);
    void TearDownJoint(JointSlot& slot);
    void TearDownJointsOf(BodySlot& slot);
    void SyncIn();
    void SyncChildren(BodySlot& slot, const Vec3& position, const Quat& rotation);
    static btTransform ChildPlacement(const Collider& collider, const Vec3& bodyPosition, const Quat& inverseRotation);
    void WriteBack();
    void CollectContacts();
    void DispatchPending();
    void Dispatch(PendingEvent& event);
    PendingEvent ExitOf(const PairEntry& pair) const;
    Collider* ColliderAt(const BodySlot& slot, int childIndex) const;
    bool InMask(const BodySlot& slot, int childIndex, std::uint32_t layerMask) const;
    // A query's unit direction and its length, cut to the longest query;
    // none (logged) for a ray with no direction.
    struct QueryPath {
        float Distance;
        Vec3 Direction;
    };
    std::optional<QueryPath> PathOf(const Ray& ray, float maxDistance);
    float BulletDamping(float drag) const;
    void EndPairsOf(const Collider& collider);
    void SetNativeSettings(BodySlot& slot);
    std::optional<RaycastHit> MakeHit(const btCollisionObject* object, int childIndex, const Vec3& point,
                                      const Vec3& normal, float distance) const;

    Context& _context;
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> _layerMasks;
    float _lastStep = 0.02f;
    int _solverIterations = DefaultSolverIterations;
    bool _anyDirty = false;

    // Bullet's world owns none of these; they are declared in creation
    // order so teardown runs in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<LayerFilter> _filter;
    std::vector<std::unique_ptr<BodySlot>> _slots;
    std::vector<std::unique_ptr<JointSlot>> _joints;

    std::vector<Collider*> _colliders; // registered, in order of registration
    std::unordered_map<std::uint64_t, Collider*> _colliderIds;
    // Touching pairs of the last step, sorted by key, and the scratch
    // buffers that build the next list without allocating once warm.
    std::vector<PairEntry> _pairs;
    std::vector<PairEntry> _nextPairs;
    std::vector<PendingEvent> _current;
    std::vector<PendingEvent> _pending;
    std::vector<PendingEvent> _exits; // scratch of CollectContacts
    // The last step's contact points, kept until the next step gathers its
    // own, so the events being dispatched can read them.
    std::vector<ContactPoint> _contactPoints;
    struct EventOrder {
        PairKey Key;
        std::uint32_t Index = 0;
    };
    std::vector<EventOrder> _order; // scratch of CollectContacts
    std::uint64_t _colliderRemovals = 0;
    std::vector<std::unique_ptr<Collision>> _collisionScratch;
    std::size_t _dispatchDepth = 0;
};

} // namespace Engine
