/*
 * Draws meshes and quads with OpenGL ES 3. Create checks the context and links a program for each
 * shader variant in use; after that the order of calls matters. BeginTarget picks what is drawn
 * to, BeginPass loads camera and light, UploadInstances and BindMaterial prepare what DrawMesh
 * reads, and EndFrame closes the frame. Meshes and textures go to the GPU when first drawn, in
 * caches keyed by address and checked by serial and revision, and Evict drops those long unused.
 * Blend, depth and culling settings stay as the previous call left them, and the program bound
 * last is remembered in _currentProgram.
 */
#include "engine/render/GlRenderBackend.h"

#include "engine/platform/DriverLeakScope.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace Engine {
namespace {

// Diffuse light and rim are worked out per vertex and blended across the
// triangle; only the small highlight, which a vertex cannot carry across a
// large face, is left to each pixel. The scenes are simple rounded shapes,
// and a software rasteriser (or a small phone GPU) pays for every
// instruction of the fragment shader at every pixel, several times over
// where layers overlap.
//
// Each shader is built in variants (LIT, TEXTURED) rather than branching on
// a uniform: a branch picked by a uniform still runs both sides on a
// software rasteriser, texture fetch included, and an unlit surface still
// carries the lighting's varyings to every pixel.
//
// Fragment shaders work at full precision: GL ES 3 guarantees it, and a
// software rasteriser that honours mediump does it in half floats, each
// operation converted to and from full ones, which made a lit pixel three
// times dearer.
constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4 aModel; // per instance; takes locations 4 to 7
layout(location = 8) in vec4 aInstanceTint;
uniform mat4 uViewProjection;
out vec4 vTint;
#ifdef TEXTURED
out vec2 vUV;
#endif
#ifdef LIT
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#ifdef RIM
uniform vec3 uRimColor;
uniform float uRimPower;
#endif
#ifdef TEXTURED
out vec3 vGlow;
#endif
out vec3 vNormal;
out vec3 vHalfway;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vTint = aTint * aInstanceTint;
#ifdef TEXTURED
    vUV = aUV;
#endif
    gl_Position = uViewProjection * world;
#ifdef LIT
    // The normal matrix, transpose(inverse(model)), up to its scale: the
    // cofactors are three cross products where inverse() costs far more,
    // and vertices are shaded on the CPU by a software rasteriser.
    mat3 m = mat3(aModel);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
    vec3 toCamera = normalize(uCameraPosition - world.xyz);
    vNormal = n;
    vHalfway = normalize(toCamera - uLightDirection);
    // Faces seen from behind (double-sided parts) are lit as their front.
    if (dot(n, toCamera) < 0.0) {
        n = -n;
    }
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
#ifdef RIM
    vec3 glow = uRimColor * pow(1.0 - max(dot(n, toCamera), 0.0), uRimPower);
#else
    vec3 glow = vec3(0.0);
#endif
    // Light and glow go into the colour here, where a texture does not
    // come between them, so a pixel interpolates fewer values.
#ifdef TEXTURED
    vTint.rgb *= light;
    vGlow = glow;
#else
    vTint.rgb = vTint.rgb * light + glow;
#endif
#endif
}
)";

// Its inputs match what MeshVertex writes under the same defines. The squaring runs s to s^2, s^8
// and s^24, so a cosine of 0.9 gives about 0.08 and adds 0.014 of the light's colour. vHalfway is
// used as interpolated, at most of length 1, so the highlight may dim a little inside a large
// triangle but cannot grow. Alpha takes no part in the highlight.
constexpr const char* MeshFragment = R"(
precision highp float;
in vec4 vTint;
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
#ifdef LIT
#ifdef TEXTURED
in vec3 vGlow;
#endif
in vec3 vNormal;
in vec3 vHalfway;
uniform vec3 uLightColor;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUV) * vTint;
#else
    vec4 base = vTint;
#endif
#ifdef LIT
#ifdef TEXTURED
    vec3 color = base.rgb + vGlow;
#else
    vec3 color = base.rgb;
#endif
    // A soft highlight keeps plastic-looking toys from looking flat:
    // x^24 by squaring, as pow() runs through exp and log per pixel. The
    // cosine divides by the normal's length (one inverse square root)
    // rather than normalising it, which a software rasteriser works out
    // component by component; faces seen from behind turn their normal.
    float facing = gl_FrontFacing ? 1.0 : -1.0;
    float s2 = max(dot(vNormal, vHalfway) * inversesqrt(dot(vNormal, vNormal)) * facing, 0.0);
    s2 *= s2;
    float s8 = s2 * s2 * s2 * s2;
    color += uLightColor * 0.18 * (s8 * s8 * s8);
    fragColor = vec4(color, base.a);
#else
    fragColor = base;
#endif
}
)";

// The locations match the attribute pointers set for _quadVao in Init. aLocal is the offset from
// the quad's centre; aShape holds half width, half height, corner radius and the filled part of a
// turn. For 50, 20 and 8, the point (50, 0) gives q = (8, -12) and d = 0, so coverage is 0.5 right
// on the edge. In a radial fill a point to the right is at 0.25 of a turn and one to the left at
// 0.75, so a fill of 0.5 shows the right half.
constexpr const char* QuadVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uProjection;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUV;
#endif
#ifdef ROUNDED
out vec2 vLocal;
out vec4 vShape;
#endif
void main() {
    vColor = aColor;
#ifdef TEXTURED
    vUV = aUV;
#endif
#ifdef ROUNDED
    vLocal = aLocal;
    vShape = aShape;
#endif
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// Most UI pixels are plain: text, icons, square panels, particles; only
// runs with rounded corners (ROUNDED) or a radial fill (RADIAL, rounded too)
// work out their shape. Quads are always blended and never write depth, so
// a pixel outside the shape is left as it was by its zero alpha and needs
// no discard (which would keep the rasteriser from its faster paths).
constexpr const char* QuadFragmentShader = R"(
precision highp float;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
#ifdef ROUNDED
in vec2 vLocal;
in vec4 vShape;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 color = texture(uTexture, vUV) * vColor;
#else
    vec4 color = vColor;
#endif
#ifdef ROUNDED
    // Rounded rectangle: signed distance in pixels, one pixel of smoothing.
    float radius = vShape.z;
    vec2 q = abs(vLocal) - (vShape.xy - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
#ifdef RADIAL
    // Radial fill, clockwise from the top.
    float angle = atan(vLocal.x, vLocal.y);
    float turn = angle < 0.0 ? angle / 6.2831853 + 1.0 : angle / 6.2831853;
    coverage = turn > vShape.w ? 0.0 : coverage;
#endif
    color.a *= coverage;
#endif
    fragColor = color;
}
)";

// The shader sources leave out their version line, so a variant's defines
// can follow it.
Result<unsigned> Compile(GLenum kind, const char* source, const std::string& defines, const char* name) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line first, so the defines go between it and the body.
    const char* parts[] = {"#version 300 es\n", defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        return Result<unsigned>::Error(fmt::format("the {} shader does not compile: {}", name, log));
    }
    return Result<unsigned>::Ok(shader);
}

// Both stages get the same defines, which keeps the outputs of one and the inputs of the other in
// step. On failure nothing made here is left behind: each early return deletes what came before
// it.
Result<unsigned> Link(const char* vertex, const char* fragment, const std::string& defines, const char* name) {
    auto vs = Compile(GL_VERTEX_SHADER, vertex, defines, name);
    if (!vs) {
        return vs;
    }
    auto fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, name);
    if (!fs) {
        glDeleteShader(vs.Value());
        return fs;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs.Value());
    glAttachShader(program, fs.Value());
    glLinkProgram(program);
    // The shaders are still attached, so GL merely marks them and frees them with the program.
    glDeleteShader(vs.Value());
    glDeleteShader(fs.Value());
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        return Result<unsigned>::Error(fmt::format("the {} shaders do not link: {}", name, log));
    }
    return Result<unsigned>::Ok(program);
}

// One opaque texel. The filter is set because GL's default expects mipmaps, and without them the
// texture would count as incomplete and sample black. It stays bound on return.
unsigned SolidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const std::uint8_t pixel[4] = {r, g, b, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

void SetFilterAndWrap(const Texture& texture) {
    const GLint filter = texture.GetFilter() == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

Result<std::unique_ptr<GlRenderBackend>> GlRenderBackend::Create() {
    using R = Result<std::unique_ptr<GlRenderBackend>>;
    const DriverLeakScope driverAllocations; // the first GL calls load the driver
    const int version = Platform::GlVersion();
    const bool desktop = Platform::IsDesktopGl();
    if (version == 0) {
        return R::Error("no current OpenGL context");
    }
    if (!desktop && version < 30) {
        return R::Error(fmt::format("OpenGL ES {}.{} is too old; 3.0 is needed", version / 10, version % 10));
    }
    // Desktop OpenGL takes ES 3 shaders from 4.3 on, or earlier with this extension.
    if (desktop && version < 43 && !Platform::HasGlExtension("GL_ARB_ES3_compatibility")) {
        return R::Error(fmt::format("desktop OpenGL {}.{} cannot run OpenGL ES 3 shaders", version / 10, version % 10));
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    // When Init fails, leaving this scope runs the destructor, which deletes what had been made by
    // then.
    if (Status init = backend->Init(); !init) {
        return R::Error(init.ErrorMessage());
    }
    return R::Ok(std::move(backend));
}

// LIT and RIM on with TEXTURED off give two lines, one defining LIT and one defining RIM; flags
// that are off leave no trace, so the shaders can test them with ifdef.
std::string GlRenderBackend::VariantDefines(std::initializer_list<std::pair<const char*, bool>> flags) {
    std::string defines;
    for (const auto& [name, on] : flags) {
        if (on) {
            defines += fmt::format("#define {}\n", name);
        }
    }
    return defines;
}

// Two slots per shape, the textured one second: a shape of value 1 with a texture gets 3. Init
// fills and DrawQuads looks up through this same formula.
unsigned GlRenderBackend::QuadVariant(QuadBatch::Shape shape, bool textured) {
    return static_cast<unsigned>(shape) * 2u + (textured ? 1u : 0u);
}

Status GlRenderBackend::Init() {
    // The index is a set of flags, so the loop meets each combination. The skipped ones keep no
    // program; DrawMesh does not ask for them, as it adds the rim flag to lit materials alone.
    for (unsigned variant = 0; variant < _meshPrograms.size(); ++variant) {
        if ((variant & MeshRim) != 0 && (variant & MeshLit) == 0) {
            continue; // a rim is part of the lighting
        }
        const std::string defines = VariantDefines({{"LIT", (variant & MeshLit) != 0},
                                                    {"TEXTURED", (variant & MeshTextured) != 0},
                                                    {"RIM", (variant & MeshRim) != 0}});
        auto linked = Link(MeshVertex, MeshFragment, defines, "mesh");
        if (!linked) {
            return Status::Error(linked.ErrorMessage());
        }
        MeshProgram& program = _meshPrograms[variant];
        const GLuint m = program.Id = linked.Value();
        program.ViewProjection = glGetUniformLocation(m, "uViewProjection");
        program.Texture = glGetUniformLocation(m, "uTexture");
        // glUniform1i writes to the program in use, so it is bound first. Unit 0 is the one the
        // draw calls activate; a variant without uTexture has location -1 and the write is
        // ignored.
        glUseProgram(m);
        glUniform1i(program.Texture, 0);
        program.LightDirection = glGetUniformLocation(m, "uLightDirection");
        program.LightColor = glGetUniformLocation(m, "uLightColor");
        program.Ambient = glGetUniformLocation(m, "uAmbient");
        program.CameraPosition = glGetUniformLocation(m, "uCameraPosition");
        program.RimColor = glGetUniformLocation(m, "uRimColor");
        program.RimPower = glGetUniformLocation(m, "uRimPower");
    }
    for (const QuadBatch::Shape shape : {QuadBatch::Shape::Plain, QuadBatch::Shape::Rounded, QuadBatch::Shape::Radial}) {
        for (const bool textured : {false, true}) {
            // A radial quad defines ROUNDED as well, because the fill is nested in that block and
            // cuts the coverage it works out.
            const std::string defines = VariantDefines({{"ROUNDED", shape != QuadBatch::Shape::Plain},
                                                        {"RADIAL", shape == QuadBatch::Shape::Radial},
                                                        {"TEXTURED", textured}});
            auto linked = Link(QuadVertexShader, QuadFragmentShader, defines, "quad");
            if (!linked) {
                return Status::Error(linked.ErrorMessage());
            }
            QuadProgram& program = _quadPrograms[QuadVariant(shape, textured)];
            program.Id = linked.Value();
            program.Projection = glGetUniformLocation(program.Id, "uProjection");
            program.Texture = glGetUniformLocation(program.Id, "uTexture");
            glUseProgram(program.Id);
            glUniform1i(program.Texture, 0);
        }
    }
    // Every program is linked: the GLSL compiler may let its memory go (a
    // later compile, should there be one, brings it back).
    glReleaseShaderCompiler();

    _white = SolidTexture(255, 255, 255);
    _magenta = SolidTexture(255, 0, 255);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);

    glGenBuffers(1, &_instanceVbo);
    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadVbo);
    glGenBuffers(1, &_quadIbo);
    // The vertex array records the attribute pointers and the index buffer, but not the
    // GL_ARRAY_BUFFER binding. That is why DrawQuads binds _quadVbo again before filling it and
    // leaves _quadIbo alone.
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIbo);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, UV)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, Tint)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, Local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, Shape)));
    glBindVertexArray(0);

    _meshes.reserve(256);
    _textures.reserve(64);
    // Clockwise triangles are the fronts, for back-face culling and for gl_FrontFacing in the mesh
    // shader alike.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // GL keeps an error until it is asked, so this one check covers the setup calls above.
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        return Status::Error(fmt::format("OpenGL setup failed with error 0x{:x}", error));
    }
    return OkStatus();
}

// Needs the GL context current, as the calls go straight to it. Framebuffer and depth buffer exist
// for render targets alone, hence the tests.
GlRenderBackend::~GlRenderBackend() {
    for (auto& [mesh, gpu] : _meshes) {
        glDeleteVertexArrays(1, &gpu.Vao);
        glDeleteBuffers(1, &gpu.Vbo);
        glDeleteBuffers(1, &gpu.Ibo);
    }
    for (auto& [texture, gpu] : _textures) {
        glDeleteTextures(1, &gpu.Id);
        if (gpu.Framebuffer != 0) {
            glDeleteFramebuffers(1, &gpu.Framebuffer);
        }
        if (gpu.Depth != 0) {
            glDeleteRenderbuffers(1, &gpu.Depth);
        }
    }
    if (_previousFrameDone != nullptr) {
        glDeleteSync(static_cast<GLsync>(_previousFrameDone));
    }
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_magenta);
    glDeleteVertexArrays(1, &_quadVao);
    glDeleteBuffers(1, &_quadVbo);
    glDeleteBuffers(1, &_quadIbo);
    glDeleteBuffers(1, &_instanceVbo);
    for (const MeshProgram& program : _meshPrograms) {
        glDeleteProgram(program.Id); // 0, a program not made, is ignored
    }
    for (const QuadProgram& program : _quadPrograms) {
        glDeleteProgram(program.Id);
    }
}

// Returns the GPU copy, making or refreshing it first, and leaves its vertex array bound. The
// entry is stamped with the current frame so Evict leaves it alone. Changes to a mesh reach the
// GPU when its Revision differs from the stored one.
const GlRenderBackend::GpuMesh& GlRenderBackend::Upload(const Mesh& mesh) {
    GpuMesh& gpu = _meshes[&mesh];
    gpu.LastUsed = _frame;
    if (gpu.Vao == 0) {
        glGenVertexArrays(1, &gpu.Vao);
        glGenBuffers(1, &gpu.Vbo);
        glGenBuffers(1, &gpu.Ibo);
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
        const auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, UV)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, Tint)));
        // Locations 4 to 7 are the model matrix's columns and 8 the instance tint. A divisor of 1
        // moves them on once per instance, not per vertex; DrawMesh sets their pointers, which
        // change with each run.
        for (GLuint a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(gpu.Vao);
    }
    // A new mesh at a freed mesh's address shows by its serial.
    if (gpu.Serial != mesh.Serial() || gpu.Revision != mesh.Revision()) {
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(Mesh::Vertex)),
                     mesh.Vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                     mesh.Indices.data(), GL_STATIC_DRAW);
        gpu.Serial = mesh.Serial();
        gpu.Revision = mesh.Revision();
        gpu.IndexCount = static_cast<int>(mesh.Indices.size());
    }
    return gpu;
}

// Brings the GPU copy up to date and returns its record. An unchanged texture returns early
// without being bound, so callers bind the id themselves.
GlRenderBackend::GpuTexture& GlRenderBackend::Upload(const Texture& texture) {
    GpuTexture& gpu = _textures[&texture];
    gpu.LastUsed = _frame;
    gpu.RenderTarget = texture.IsRenderTarget();
    if (gpu.Serial == texture.Serial() && gpu.Revision == texture.Revision()) {
        return gpu;
    }
    // A different serial means another texture, possibly at the same address as an earlier one. A
    // new revision of the same render target does not count: its storage and picture are kept and
    // just filter and wrap are set again.
    const bool fresh = gpu.Serial != texture.Serial();
    if (gpu.Id == 0) {
        glGenTextures(1, &gpu.Id);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.Id);
    SetFilterAndWrap(texture);
    if (texture.IsRenderTarget()) {
        if (fresh) {
            const auto& target = static_cast<const RenderTexture&>(texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            if (gpu.Framebuffer == 0) {
                glGenFramebuffers(1, &gpu.Framebuffer);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, gpu.Framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Id, 0);
            // The record may come from an earlier texture with another size or depth format, so
            // its depth buffer is not reused.
            if (gpu.Depth != 0) {
                glDeleteRenderbuffers(1, &gpu.Depth);
                gpu.Depth = 0;
            }
            if (target.Depth() != RenderTexture::DepthBuffer::None) {
                glGenRenderbuffers(1, &gpu.Depth);
                glBindRenderbuffer(GL_RENDERBUFFER, gpu.Depth);
                glRenderbufferStorage(GL_RENDERBUFFER,
                                      target.Depth() == RenderTexture::DepthBuffer::Depth16 ? GL_DEPTH_COMPONENT16
                                                                                            : GL_DEPTH_COMPONENT24,
                                      texture.Width(), texture.Height());
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.Depth);
            }
        }
    } else if (texture.HoldsPixels() || static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4 <=
                                            UploadBandBytes * 4) {
        // Taken when the pixels are in memory already, or when the whole picture is no larger than
        // four bands. Rows follow one another without padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // The GPU has its own copy now; a painted texture paints its CPU
        // copy again if it is ever needed (an eviction, a lost context).
        texture.ReleasePixels();
    } else {
        // A big painted texture (a font's atlas) goes up a band at a time,
        // so it never needs a whole CPU copy beside the driver's. A small
        // one is painted whole: a drawing is painted whole for every band.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
        // If a band were 65536 bytes, a 1024-wide texture with 4096 bytes a row would go up 16
        // rows at a time. A row wider than the band still counts as one, or the loop would not
        // advance.
        const int bandRows = static_cast<int>(std::max<std::size_t>(1, UploadBandBytes / rowBytes));
        _uploadBand.resize(static_cast<std::size_t>(std::min(bandRows, texture.Height())) * rowBytes);
        for (int row = 0; row < texture.Height(); row += bandRows) {
            const int rows = std::min(bandRows, texture.Height() - row);
            const std::span<std::uint8_t> band(_uploadBand.data(), static_cast<std::size_t>(rows) * rowBytes);
            texture.PaintRows(row, band);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        }
    }
    gpu.Serial = texture.Serial();
    gpu.Revision = texture.Revision();
    return gpu;
}

unsigned GlRenderBackend::TextureId(const Texture* texture) {
    if (texture == nullptr) {
        return _white;
    }
    if (texture->Width() > _maxTextureSize || texture->Height() > _maxTextureSize) {
        return _magenta; // larger than this GPU takes
    }
    return Upload(*texture).Id;
}

// Framebuffer 0 is the window's own; a render texture gets its framebuffer on first use through
// Upload. The scissor is needed because glClear ignores the viewport, and it stays on until
// EndFrame.
void GlRenderBackend::BeginTarget(RenderTexture* target, int /*screenWidth*/, int /*screenHeight*/, const PixelRect& viewport) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    GLuint framebuffer = 0;
    if (target != nullptr) {
        framebuffer = Upload(*target).Framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    // Clears stay inside the viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.X, viewport.Y, viewport.Width, viewport.Height);
}

void GlRenderBackend::Clear(bool color, bool depth, const Color& clearColor) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    GLbitfield mask = 0;
    if (color) {
        glClearColor(clearColor.R, clearColor.G, clearColor.B, clearColor.A);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, and transparent materials and DrawQuads leave it off.
        // Without this line the old depths would stay and could hide the new picture.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask);
    }
}

// Skips the GL call when the program is already in use. The record holds as long as all binds
// after Init come through here.
void GlRenderBackend::UseProgram(unsigned id) {
    if (id != _currentProgram) {
        glUseProgram(id);
        _currentProgram = id;
    }
}

// Uniforms belong to a program, and which variant a draw takes is not known yet, so the camera and
// light go to all of them. They hold until the next pass.
void GlRenderBackend::BeginPass(const PassState& pass) {
    _pass = pass;
    const Mat4 viewProjection = pass.Projection * pass.View;
    // The shader takes cosines by dot product and needs unit length; a zero direction has none and
    // must not be passed.
    const Vec3 light = glm::normalize(pass.LightDirection);
    for (const MeshProgram& program : _meshPrograms) {
        if (program.Id == 0) {
            continue; // a variant not made
        }
        UseProgram(program.Id);
        glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // Locations a variant does not have are -1, which GL ignores.
        glUniform3f(program.LightDirection, light.x, light.y, light.z);
        glUniform3f(program.LightColor, pass.LightColor.R, pass.LightColor.G, pass.LightColor.B);
        glUniform3f(program.Ambient, pass.Ambient.R, pass.Ambient.G, pass.Ambient.B);
        glUniform3f(program.CameraPosition, pass.CameraPosition.x, pass.CameraPosition.y, pass.CameraPosition.z);
    }
    glEnable(GL_DEPTH_TEST);
}

// Sets blending, depth writes and culling at once, and notes the rest for DrawMesh. The rim colour
// is multiplied by its alpha, so alpha acts as strength. Each bind raises Serial, by which
// DrawMesh sees that a program holds an older material's rim.
void GlRenderBackend::BindMaterial(const Material& material) {
    switch (material.BlendMode) {
    case Material::Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case Material::Blend::Transparent:
        glEnable(GL_BLEND);
        // Alpha has its own factors so a render texture's coverage builds up: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Depth is still tested but not written, so a see-through surface does not hide one behind
        // it that is drawn later.
        glDepthMask(GL_FALSE);
        break;
    case Material::Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
    if (material.DoubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // The program is known only at the draw, with its texture; the rim
    // variants take the rim's colour and power then, once per material bind.
    _material = BoundMaterial{.Lit = material.IsLit(),
                              .Rim = material.Rim,
                              .RimColor = Vec3(material.RimColor.R, material.RimColor.G, material.RimColor.B) *
                                          material.RimColor.A,
                              .RimPower = material.RimPower,
                              .Serial = _material.Serial + 1};
}

// All instances of a pass go up at once, and DrawMesh picks runs by first index and count. Another
// upload replaces them, so the draws of one list must come before it.
void GlRenderBackend::UploadInstances(const std::vector<Instance>& instances) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t bytes = instances.size() * sizeof(Instance);
    // Orphan the old storage each pass, so the driver need not wait for the
    // previous camera's draws; grow only when the scene does.
    if (bytes > _instanceBytes) {
        // Twice the need leaves room: 10000 bytes asked with 8000 reserved makes 20000, and the
        // size then stays put until a list passes that.
        _instanceBytes = bytes * 2;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Draws count instances, beginning at first, of the last upload with the last bound material.
// Upload comes ahead of the texture and instance bindings because it may change the bound buffers
// itself.
void GlRenderBackend::DrawMesh(const Mesh& mesh, const Texture* texture, std::uint32_t first, std::uint32_t count) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    const GpuMesh& gpu = Upload(mesh);
    // Chosen before TextureId runs, which may upload and so bind to the active unit. For no
    // texture the untextured variant is used and does not sample the white one.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(texture));
    const unsigned variant = (_material.Lit ? MeshLit : 0u) | (texture != nullptr ? MeshTextured : 0u) |
                             (_material.Lit && _material.Rim ? MeshRim : 0u);
    MeshProgram& program = _meshPrograms[variant];
    UseProgram(program.Id);
    // Each rim program remembers the material it last received, so a run of draws with one
    // material sends the rim once per program.
    if ((variant & MeshRim) != 0 && program.MaterialSerial != _material.Serial) {
        glUniform3f(program.RimColor, _material.RimColor.x, _material.RimColor.y, _material.RimColor.z);
        glUniform1f(program.RimPower, _material.RimPower);
        program.MaterialSerial = _material.Serial;
    }
    glBindVertexArray(gpu.Vao);
    // Point the per-instance attributes at this run's part of the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // OpenGL ES 3.0 has no draw call with a first instance, so the pointers are moved instead:
    // first 3 and count 2 start three Instances into the buffer and draw numbers 3 and 4.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    // An attribute holds four floats at most, so the matrix goes in as columns, the third one 2 *
    // sizeof(Vec4) past its start.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, Model) + column * sizeof(Vec4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, Tint)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

// Draws the batch's runs in their order, so later quads land on earlier ones. It leaves blending
// on and depth writes and culling off; BindMaterial sets these again for meshes.
void GlRenderBackend::DrawQuads(const QuadBatch& batch, const Mat4& projection, bool depthTest) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    if (batch.IsEmpty()) {
        return;
    }
    for (const QuadProgram& program : _quadPrograms) {
        UseProgram(program.Id);
        glUniformMatrix4fv(program.Projection, 1, GL_FALSE, glm::value_ptr(projection));
    }
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    const std::size_t vertexBytes = batch.Vertices().size() * sizeof(QuadVertex);
    const std::size_t indexBytes = batch.Indices().size() * sizeof(std::uint32_t);
    // Grow the stream buffers only; afterwards each frame just refills them.
    if (vertexBytes > _quadVboBytes) {
        _quadVboBytes = vertexBytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadVboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), batch.Vertices().data());
    if (indexBytes > _quadIboBytes) {
        _quadIboBytes = indexBytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadIboBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), batch.Indices().data());
    glActiveTexture(GL_TEXTURE0);
    for (const QuadBatch::Run& run : batch.Runs()) {
        if (run.BlendMode == QuadBatch::Blend::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, TextureId(run.Image));
        UseProgram(_quadPrograms[QuadVariant(run.Cut, run.Image != nullptr)].Id);
        // GL wants the start in bytes: FirstIndex 6 is offset 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.FirstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

// Fills rgba with four bytes a pixel, bottom row first; 64 by 32 makes 8192 bytes. The window's
// framebuffer is bound on return, so drawing into a texture needs BeginTarget again.
bool GlRenderBackend::ReadPixels(RenderTexture* target, int width, int height, std::vector<std::uint8_t>& rgba) {
    const DriverLeakScope driverAllocations; // Mesa builds shader variants on first draw
    GLuint framebuffer = 0;
    if (target != nullptr) {
        framebuffer = Upload(*target).Framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

void GlRenderBackend::Finish() { glFinish(); }

void GlRenderBackend::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A browser paces frames itself and may not block on a fence.
    if constexpr (!Platform::FrameLoopReturnsEarly) {
        // Waits for the previous frame's fence, not this one's, so the CPU runs at most about a
        // frame ahead of the GPU unless the wait times out. The flush bit makes sure the fence is
        // submitted, and the wait ends after a second (10^9 nanoseconds) even if the GPU is not
        // done.
        if (_previousFrameDone != nullptr) {
            auto* done = static_cast<GLsync>(_previousFrameDone);
            constexpr GLuint64 Second = 1000000000;
            glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, Second);
            glDeleteSync(done);
        }
        _previousFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    ++_frame;
    // Eviction runs once in 60 frames, so things linger a little past the limit: with a limit of
    // 300, a mesh last drawn in frame 10 is too old from 311 and goes at 360.
    if (_frame % 60 == 0) {
        Evict();
    }
}

// The keys are not followed here, so an entry whose mesh or texture was destroyed can still be
// dropped. Something evicted too early costs a new upload at its next use.
void GlRenderBackend::Evict() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (_frame - it->second.LastUsed > EvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.Vao);
            glDeleteBuffers(1, &it->second.Vbo);
            glDeleteBuffers(1, &it->second.Ibo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A render target's picture exists on the GPU alone and could not be uploaded again, so it
        // is kept however long it goes unused.
        if (!it->second.RenderTarget && _frame - it->second.LastUsed > EvictAfterFrames) {
            glDeleteTextures(1, &it->second.Id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
