#pragma once

#include "engine/render/Mesh.h"

namespace Engine::Primitives {

// Procedural meshes centred on the origin, sized like the editor's
// built-in shapes by default. Every one has unit normals and UVs in [0, 1].

struct BoxDesc {
    Vec3 Size{1.0f};
};
struct RoundedBoxDesc {
    Vec3 Size{1.0f};
    float Radius = 0.1f; // clamped to half the smallest side
    int Segments = 4;    // per rounded edge
};
struct PlaneDesc {
    Vec2 Size{10.0f}; // along x and z; faces +y
    int Subdivisions = 1;
};
struct QuadDesc {
    Vec2 Size{1.0f}; // along x and y; faces -z, towards a default camera
};
struct CylinderDesc {
    float Radius = 0.5f;
    float Height = 2.0f;
    int Segments = 24;
};
struct ConeDesc {
    float Radius = 0.5f;
    float Height = 1.0f;
    int Segments = 24;
};
struct SphereDesc {
    float Radius = 0.5f;
    int Segments = 24; // around
    int Rings = 16;    // pole to pole
};
struct CapsuleDesc {
    float Radius = 0.5f;
    float Height = 2.0f; // end to end, at least twice the radius
    int Segments = 24;
    int Rings = 8; // per cap
};
struct TorusDesc {
    float Radius = 0.5f;     // centre of the tube from the centre
    float TubeRadius = 0.2f; // the tube itself; lies in the xz plane
    int Segments = 32;
    int TubeSegments = 16;
};

Mesh Box(const BoxDesc& desc = {});
Mesh RoundedBox(const RoundedBoxDesc& desc = {});
Mesh Plane(const PlaneDesc& desc = {});
Mesh Quad(const QuadDesc& desc = {});
Mesh Cylinder(const CylinderDesc& desc = {});
Mesh Cone(const ConeDesc& desc = {});
Mesh Sphere(const SphereDesc& desc = {});
Mesh Capsule(const CapsuleDesc& desc = {});
Mesh Torus(const TorusDesc& desc = {});

} // namespace Engine::Primitives
