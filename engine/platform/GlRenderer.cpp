/*
 * Draws a gathered RenderFrame and the ImGui interface with OpenGL. Create compiles the programs
 * and builds static meshes and vertex arrays; it needs a current context, as does destruction.
 * Each frame DrawScene uploads the instances, refreshes the light's depth map if casters moved,
 * draws outlines, meshes and particles, and resolves multisampling; DrawInterface then draws on
 * top. EndFrame comes after all drawing: it moves the stream buffers on and limits how far the CPU
 * runs ahead. The upload step records where each instance list starts, and both the shadow and the
 * scene pass draw from those offsets.
 */
#include "engine/platform/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/GlShaders.h"
#include "engine/platform/GlStreamBuffer.h"
#include "engine/platform/GlTargets.h"

// Has to be defined before the GL headers, which declare the newer entry points as functions only
// when they see it.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
namespace
{
// Returns 0 when compilation fails, after logging the driver's message cut to the buffer's 1024
// bytes.
GLuint Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        std::array<char, 1024> text{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error(std::string("A shader did not compile: ") + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 on failure, with the shaders released on every path. Deleting shader 0 is ignored by
// GL, so it doesn't matter which of the two failed to compile.
GLuint Link(const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0)
    {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0)
    {
        std::array<char, 1024> text{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error(std::string("A shader program did not link: ") + text.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Per-instance layout of the mesh pass: a model matrix, a colour and the tint.
struct InstanceData
{
    // Column-major, as GL expects. A shader matrix attribute takes one location per column, so
    // this field fills four.
    float model[16];
    float color[4];
    float tint[2];
    // Brings the struct to 24 floats, or 96 bytes, a multiple of the 16-byte alignment asked of
    // the stream.
    float unused[2];
};

// Samples per pixel of the scene where the context allows them.
constexpr int SceneSamples = 4;
// Texels along each side of the light's depth map, and the world margin kept around what the camera sees.
constexpr int ShadowMapSize = 1024;
constexpr float ShadowMargin = 1.0f;
// The light's box grows in steps of this many world units, so that its texels stay put while the camera moves.
constexpr float ShadowBoxStep = 4.0f;

// World to the light's clip space: an orthographic box along the light that holds every mesh instance drawn this
// frame. Its corner snaps to whole texels, so shadow edges do not crawl as the view moves.
Matrix4x4 LightViewProjection(const RenderFrame& frame)
{
    // The frame stores the direction towards the light, so the view axis is its opposite.
    const Vector3 toLight = frame.lightDirection.Normalized();
    const Vector3 forward = -toLight;
    // When the light is almost vertical, Up is nearly parallel to it and the cross product would
    // shrink towards zero, so Right serves as the reference instead.
    const Vector3 reference = std::abs(forward.y) < 0.99f ? Vector3::Up() : Vector3::Right();
    const Vector3 right = Vector3::Cross(reference, forward).Normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    // The bounds start inverted so that the first instance sets them. DrawScene calls this only
    // for frames with at least one mesh instance.
    Vector3 low{1e30f, 1e30f, 1e30f};
    Vector3 high{-1e30f, -1e30f, -1e30f};
    for (const auto& list : frame.meshes)
    {
        for (const MeshInstance& instance : list)
        {
            const Matrix4x4& m = instance.model;
            const Vector3 centre{m.At(0, 3), m.At(1, 3), m.At(2, 3)};
            float radius = 0.0f;
            for (int column = 0; column < 3; ++column)
            {
                // The longest column of the upper 3x3 part is the largest scale along any of the
                // mesh's axes.
                radius = std::max(radius, Vector3{m.At(0, column), m.At(1, column), m.At(2, column)}.Magnitude());
            }
            // 0.8660254 is half the diagonal of a unit cube, so the sphere holds a unit-sized mesh
            // at any rotation. A scale of 2 gives 1.73, or 2.73 with the margin.
            radius = radius * 0.8660254f + ShadowMargin;
            const Vector3 at{Vector3::Dot(centre, right), Vector3::Dot(centre, up), Vector3::Dot(centre, forward)};
            low = {std::min(low.x, at.x - radius), std::min(low.y, at.y - radius), std::min(low.z, at.z - radius)};
            high = {std::max(high.x, at.x + radius), std::max(high.y, at.y + radius), std::max(high.z, at.z + radius)};
        }
    }
    // An extent of 13.2 needs 3.3 steps, rounded up to 4, which gives a side of 16 units and a
    // texel of 16 / 1024 = 0.015625. The floor of 1.0 means the side is at least one step, so the
    // divisions below are never by zero.
    const float side = std::ceil(std::max({high.x - low.x, high.y - low.y, 1.0f}) / ShadowBoxStep) * ShadowBoxStep;
    const float texel = side / static_cast<float>(ShadowMapSize);
    // Rounding down shifts the box by less than one texel without enlarging it. The margin around
    // each instance takes up that shift as long as a texel is smaller than the margin.
    low.x = std::floor(low.x / texel) * texel;
    low.y = std::floor(low.y / texel) * texel;
    const float depth = std::max(high.z - low.z, 1.0f);
    const float sx = 2.0f / side;
    const float sz = 2.0f / depth;
    Matrix4x4 result;
    // Each row scales one light axis so that the box spans -1 to 1. With a side of 16 and low.x at
    // -8, the scale is 0.125 and the offset 0, so -8 maps to -1 and 8 maps to 1.
    const Vector3 rows[3] = {right * sx, up * sx, forward * sz};
    const float offsets[3] = {-sx * low.x - 1.0f, -sx * low.y - 1.0f, -sz * low.z - 1.0f};
    for (int row = 0; row < 3; ++row)
    {
        result.m[0 * 4 + row] = rows[row].x;
        result.m[1 * 4 + row] = rows[row].y;
        result.m[2 * 4 + row] = rows[row].z;
        result.m[3 * 4 + row] = offsets[row];
    }
    return result;
}

// A fingerprint of where every shadow caster stands: the depth map is drawn again only when it changes.
std::uint64_t CasterFingerprint(const RenderFrame& frame)
{
    // FNV-1a constants, applied to whole 64-bit words instead of single bytes. Bit patterns are
    // compared, not values, so 0.0 and -0.0 count as different, which costs at most one extra
    // redraw.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001B3ull; };
    for (const auto& list : frame.meshes)
    {
        // The list length goes in too, so the same matrices divided differently among the mesh
        // kinds give a different hash.
        mix(list.size());
        for (const MeshInstance& instance : list)
        {
            std::uint64_t words[8];
            static_assert(sizeof(words) == sizeof(instance.model.m));
            std::memcpy(words, instance.model.m, sizeof(words));
            for (const std::uint64_t word : words)
            {
                mix(word);
            }
        }
    }
    // The light's direction shapes the map as much as the casters do. Colours and outlines don't
    // affect depth and are left out.
    mix(std::bit_cast<std::uint32_t>(frame.lightDirection.x));
    mix(std::bit_cast<std::uint32_t>(frame.lightDirection.y));
    mix(std::bit_cast<std::uint32_t>(frame.lightDirection.z));
    return hash;
}

// The light's clip space to the depth map's texture space (0 to 1 on every axis).
Matrix4x4 TextureSpace()
{
    // Halving and then adding 0.5 takes -1 to 0 and 1 to 1. Elements 12 to 14 are the translation
    // column.
    Matrix4x4 bias = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    bias.m[12] = 0.5f;
    bias.m[13] = 0.5f;
    bias.m[14] = 0.5f;
    return bias;
}

// Frames the CPU may run ahead of the GPU; EndFrame waits for the one before that to finish.
constexpr std::size_t FramesInFlight = 2;

// Points the instance attributes (locations 2-6) of the bound vertex array at instances starting at `offset`.
void PointInstanceAttributes(std::size_t offset)
{
    // GL records the buffer bound to GL_ARRAY_BUFFER with each pointer, so the caller must have
    // bound the instance stream as well as the vertex array. The matrix columns lie 16 bytes
    // apart.
    for (GLuint column = 0; column < 4; ++column)
    {
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(offset + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + offsetof(InstanceData, color)));
    // The tint follows 64 bytes of matrix and 16 of colour, so it sits 80 bytes into each
    // instance.
    glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + offsetof(InstanceData, tint)));
}

// Points the interface attributes of the bound vertex array at vertices starting at `offset`.
void PointInterfaceAttributes(std::size_t offset)
{
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, uv)));
    // The colour is packed into four bytes; normalising turns 0 to 255 into 0.0 to 1.0 for the
    // shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, col)));
}

// Static geometry of one mesh kind. The vertex array also remembers the index buffer, so binding
// it is enough to draw indexed.
struct GpuMesh
{
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};
} // namespace

// Owns the renderer's GL objects, directly or through its buffers and targets, so it has to be
// destroyed while the context is current.
struct GlRenderer::State
{
    GLuint meshProgram = 0;
    GLuint shadowProgram = 0;
    GLuint particleProgram = 0;
    GLuint interfaceProgram = 0;
    // Indexed by the value of MeshKind, like the instance lists in RenderFrame and the two offset
    // arrays below.
    std::array<GpuMesh, MeshKindCount> meshes{};
    GLuint particleArray = 0;
    GLuint particleCorners = 0;
    GLuint interfaceArray = 0;
    GLuint fontTexture = 0;
    // per-frame streams
    std::unique_ptr<GlStreamBuffer> instances = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
    std::unique_ptr<GlStreamBuffer> particles = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
    std::unique_ptr<GlStreamBuffer> interfaceVertices = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
    std::unique_ptr<GlStreamBuffer> interfaceIndices = std::make_unique<GlStreamBuffer>(GL_ELEMENT_ARRAY_BUFFER);
    // One fence per frame still running on the GPU, oldest first.
    std::deque<GLsync> frames;
    // Kept between frames so that its capacity is reused instead of allocated again for each
    // particle draw.
    std::vector<float> particleScratch;
    // Where this frame's instances of each mesh start in the instance stream (-1: none or not written).
    std::array<std::ptrdiff_t, MeshKindCount> meshOffsets{};
    std::array<std::ptrdiff_t, MeshKindCount> outlineOffsets{};
    // targets; either may be missing where the context cannot make it
    std::unique_ptr<GlMultisampleTarget> multisample;
    std::unique_ptr<GlShadowMap> shadowMap;
    // The casters the depth map holds (see CasterFingerprint); empty until it is first drawn.
    std::optional<std::uint64_t> shadowCasters;

    // Also runs when Create gives up after a failed program. The names not yet generated are still
    // 0, which the glDelete calls ignore.
    ~State()
    {
        for (GpuMesh& mesh : meshes)
        {
            glDeleteVertexArrays(1, &mesh.vertexArray);
            glDeleteBuffers(1, &mesh.vertices);
            glDeleteBuffers(1, &mesh.indices);
        }
        for (GLsync fence : frames)
        {
            glDeleteSync(fence);
        }
        glDeleteBuffers(1, &particleCorners);
        const GLuint arrays[] = {particleArray, interfaceArray};
        glDeleteVertexArrays(2, arrays);
        glDeleteTextures(1, &fontTexture);
        glDeleteProgram(meshProgram);
        glDeleteProgram(shadowProgram);
        glDeleteProgram(particleProgram);
        glDeleteProgram(interfaceProgram);
    }
};

// Returns null when any program fails to build. The multisample target and the shadow map are
// optional: DrawScene tests for them and does without.
std::unique_ptr<GlRenderer> GlRenderer::Create()
{
    auto state = std::make_unique<State>();
    state->meshProgram = Link(shaders::MeshVertex, shaders::MeshFragment);
    state->shadowProgram = Link(shaders::ShadowVertex, shaders::ShadowFragment);
    state->particleProgram = Link(shaders::ParticleVertex, shaders::ParticleFragment);
    state->interfaceProgram = Link(shaders::InterfaceVertex, shaders::InterfaceFragment);
    if (state->meshProgram == 0 || state->shadowProgram == 0 || state->particleProgram == 0 ||
        state->interfaceProgram == 0)
    {
        return nullptr;
    }
    state->multisample = GlMultisampleTarget::Create(SceneSamples);
    state->shadowMap = GlShadowMap::Create(ShadowMapSize);
    glUseProgram(state->meshProgram);
    // A sampler's unit is stored in the program, so setting it once is enough. Unit 1 matches the
    // BindTexture call in DrawScene and leaves unit 0 to the interface texture.
    glUniform1i(glGetUniformLocation(state->meshProgram, "uShadowMap"), 1);
    glUseProgram(0);

    for (int kind = 0; kind < MeshKindCount; ++kind)
    {
        const MeshData geometry = PrimitiveMesh::Build(static_cast<MeshKind>(kind));
        GpuMesh& mesh = state->meshes[static_cast<std::size_t>(kind)];
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glGenBuffers(1, &mesh.indices);
        // Bound while the mesh's vertex array is current, because the element buffer binding is
        // part of that array's state, unlike the GL_ARRAY_BUFFER binding.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());

        // From here the attributes read from the instance stream instead of the mesh's own
        // vertices. A divisor of 1 advances them once per instance rather than once per vertex.
        glBindBuffer(GL_ARRAY_BUFFER, state->instances->Id());
        for (GLuint location = 2; location <= 7; ++location)
        {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        // Offset 0 is only a starting value; each draw points these attributes again at the place
        // where its list was written.
        PointInstanceAttributes(0);
    }

    glGenVertexArrays(1, &state->particleArray);
    glBindVertexArray(state->particleArray);
    // Two triangles forming a unit square around the origin, drawn once per particle.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenBuffers(1, &state->particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, state->particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // Locations 1 and 2 are enabled here, but DrawParticles sets their pointers, since the offset
    // in the stream is known only after the write.
    glBindBuffer(GL_ARRAY_BUFFER, state->particles->Id());
    glEnableVertexAttribArray(1);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &state->interfaceArray);
    glBindVertexArray(state->interfaceArray);
    glBindBuffer(GL_ARRAY_BUFFER, state->interfaceVertices->Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->interfaceIndices->Id());
    for (GLuint location = 0; location <= 2; ++location)
    {
        glEnableVertexAttribArray(location);
    }
    PointInterfaceAttributes(0);
    // Unbinding keeps later element buffer binds from changing the interface's vertex array.
    glBindVertexArray(0);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : _state(std::move(state)) {}

GlRenderer::~GlRenderer() = default;

// The order of passes matters: instances are uploaded before the shadow pass reads them, and the
// shadow map is drawn before the scene's framebuffer is bound. The width and height are in pixels.
void GlRenderer::DrawScene(const RenderFrame& frame, int width, int height)
{
    State& s = *_state;
    _drawCalls = 0;
    _shadowDrawCalls = 0;
    // A frame without meshes (the loading screen) needs neither shadows nor smoothing: it is only cleared.
    const bool meshes = frame.MeshInstanceCount() > 0;
    UploadInstances(frame);
    const bool shadows = s.shadowMap && meshes;
    const Matrix4x4 lightViewProjection = shadows ? LightViewProjection(frame) : Matrix4x4::Identity();
    if (shadows)
    {
        const std::uint64_t casters = CasterFingerprint(frame);
        // An empty optional differs from any value, so the first frame with meshes draws the map.
        // When the redraw is skipped, the matrix still fits the map, because it is computed from
        // the same transforms and light direction as the fingerprint.
        if (s.shadowCasters != casters)
        {
            DrawShadowMap(frame, lightViewProjection);
            s.shadowCasters = casters;
        }
    }

    const bool multisampled = meshes && s.multisample && s.multisample->Bind(width, height);
    if (!multisampled)
    {
        // Needed even without multisampling, because the shadow pass draws into a target of its
        // own.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    // glClear obeys both the scissor test and the depth mask, so they are reset before clearing;
    // otherwise part of the picture or the old depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Depth test, blending and culling are set again for each frame, because the shadow and
    // interface passes switch them off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    // Our meshes wind counter-clockwise in the engine's left-handed axes, which reads clockwise in GL's.
    glFrontFace(GL_CW);

    // Matrices apply from right to left: world to view first, then view to clip space.
    const Matrix4x4 viewProjection = frame.projection * frame.view;
    const GLuint program = s.meshProgram;
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform3f(glGetUniformLocation(program, "uLightDirection"), frame.lightDirection.x, frame.lightDirection.y,
                frame.lightDirection.z);
    glUniform3f(glGetUniformLocation(program, "uLightColor"), frame.lightColor.r, frame.lightColor.g,
                frame.lightColor.b);
    glUniform3f(glGetUniformLocation(program, "uAmbientSky"), frame.ambientSky.r, frame.ambientSky.g,
                frame.ambientSky.b);
    glUniform3f(glGetUniformLocation(program, "uAmbientGround"), frame.ambientGround.r, frame.ambientGround.g,
                frame.ambientGround.b);
    const Matrix4x4 shadowMatrix = TextureSpace() * lightViewProjection;
    glUniformMatrix4fv(glGetUniformLocation(program, "uShadowMatrix"), 1, GL_FALSE, shadowMatrix.m);
    glUniform1i(glGetUniformLocation(program, "uShadows"), shadows ? 1 : 0);
    if (shadows)
    {
        const float texel = 1.0f / static_cast<float>(s.shadowMap->Size());
        glUniform2f(glGetUniformLocation(program, "uShadowTexel"), texel, texel);
        // Faces are looked up two texels of the light's box (its side in world units) off their surface.
        const float box =
            2.0f / Vector3{lightViewProjection.At(0, 0), lightViewProjection.At(0, 1), lightViewProjection.At(0, 2)}
                       .Magnitude();
        // The first row of the light matrix has length 2 / side, so dividing 2 by it gives the
        // side back. For a side of 16 and a map of 1024 texels, the offset is 2 * 16 / 1024 =
        // 0.03125 world units.
        glUniform1f(glGetUniformLocation(program, "uShadowNormalOffset"), 2.0f * box * texel);
        s.shadowMap->BindTexture(1);
    }
    const GLint unlit = glGetUniformLocation(program, "uUnlit");

    // A list whose upload failed has a negative offset and is left out of the frame, rather than
    // drawn from whatever the stream holds.
    const auto drawInstances = [&](const std::vector<MeshInstance>& list, std::size_t shape, std::ptrdiff_t offset) {
        if (list.empty() || offset < 0)
        {
            return;
        }
        const GpuMesh& mesh = s.meshes[shape];
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, s.instances->Id());
        // The vertex array is shared by the outline, mesh and shadow draws of a kind, each with
        // its own place in the stream, so the pointers are set again before every draw.
        PointInstanceAttributes(static_cast<std::size_t>(offset));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(list.size()));
        ++_drawCalls;
    };

    // Outlines first: enlarged back faces, unlit, so the object drawn after shows a rim around it.
    glUniform1i(unlit, 1);
    // Culling front faces leaves the back faces of the enlarged copy. The object drawn next covers
    // the middle and leaves the rim visible.
    glCullFace(GL_FRONT);
    for (std::size_t shape = 0; shape < frame.outlines.size(); ++shape)
    {
        drawInstances(frame.outlines[shape], shape, s.outlineOffsets[shape]);
    }
    glUniform1i(unlit, 0);
    glCullFace(GL_BACK);
    for (std::size_t shape = 0; shape < frame.meshes.size(); ++shape)
    {
        // A quad is a one-sided surface that should read from both sides.
        if (static_cast<MeshKind>(shape) == MeshKind::Quad)
        {
            glDisable(GL_CULL_FACE);
        }
        drawInstances(frame.meshes[shape], shape, s.meshOffsets[shape]);
        glEnable(GL_CULL_FACE);
    }

    // Particles come last because they blend over what is already there and are tested against the
    // finished depth of the scene.
    if (!frame.particles.empty())
    {
        DrawParticles(frame, viewProjection);
    }
    glBindVertexArray(0);
    // Has to happen before the interface is drawn, since DrawInterface binds no framebuffer of its
    // own and draws into whichever one is current.
    if (multisampled)
    {
        s.multisample->Resolve();
    }
}

void GlRenderer::UploadInstances(const RenderFrame& frame)
{
    State& s = *_state;
    // Writes one list into the stream and returns its byte offset, or -1 when the list is empty or
    // the buffer can't be mapped.
    const auto upload = [&s](const std::vector<MeshInstance>& list) -> std::ptrdiff_t {
        if (list.empty())
        {
            return -1;
        }
        auto* out = static_cast<InstanceData*>(s.instances->Map(list.size() * sizeof(InstanceData), 16));
        if (out == nullptr)
        {
            return -1;
        }
        for (const MeshInstance& instance : list)
        {
            std::copy(std::begin(instance.model.m), std::end(instance.model.m), out->model);
            out->color[0] = instance.color.r;
            out->color[1] = instance.color.g;
            out->color[2] = instance.color.b;
            out->color[3] = instance.color.a;
            out->tint[0] = instance.tint.x;
            out->tint[1] = instance.tint.y;
            ++out;
        }
        // GL may report at unmap that the written contents were lost; the list then counts as not
        // written and is skipped by the draws.
        return s.instances->Unmap() ? static_cast<std::ptrdiff_t>(s.instances->Offset()) : -1;
    };
    // Every list is drawn after the last upload, so all of them go into one store.
    std::size_t bytes = 0;
    for (std::size_t shape = 0; shape < MeshKindCount; ++shape)
    {
        for (const std::vector<MeshInstance>* list : {&frame.meshes[shape], &frame.outlines[shape]})
        {
            // The extra 16 bytes cover the padding that aligning the list's start may need, which
            // is at most 15. Three instances reserve 3 * 96 + 16 = 304 bytes.
            bytes += list->empty() ? 0 : list->size() * sizeof(InstanceData) + 16;
        }
    }
    s.instances->Reserve(bytes);
    for (std::size_t shape = 0; shape < MeshKindCount; ++shape)
    {
        s.meshOffsets[shape] = upload(frame.meshes[shape]);
        s.outlineOffsets[shape] = upload(frame.outlines[shape]);
    }
}

// Draws the mesh lists, without outlines, as seen from the light. It relies on the offsets that
// UploadInstances stored for this same frame.
void GlRenderer::DrawShadowMap(const RenderFrame& frame, const Matrix4x4& lightViewProjection)
{
    State& s = *_state;
    s.shadowMap->Begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Both faces go into the map (a mesh may be mirrored in the light's axes); the offset keeps lit faces clear
    // of their own depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // Only depth is wanted, so colour writes are switched off for the pass.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(s.shadowProgram);
    glUniformMatrix4fv(glGetUniformLocation(s.shadowProgram, "uLightViewProjection"), 1, GL_FALSE,
                       lightViewProjection.m);
    for (std::size_t shape = 0; shape < frame.meshes.size(); ++shape)
    {
        if (frame.meshes[shape].empty() || s.meshOffsets[shape] < 0)
        {
            continue;
        }
        const GpuMesh& mesh = s.meshes[shape];
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, s.instances->Id());
        PointInstanceAttributes(static_cast<std::size_t>(s.meshOffsets[shape]));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(frame.meshes[shape].size()));
        ++_shadowDrawCalls;
    }
    // DrawScene sets neither the colour mask nor the polygon offset, so leaving them changed would
    // blank or shift the scene that follows.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const RenderFrame& frame, const Matrix4x4& viewProjection)
{
    State& s = *_state;
    glDisable(GL_CULL_FACE);
    // Particles are still tested against the scene's depth but don't write their own, so
    // overlapping ones blend instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glUseProgram(s.particleProgram);
    glUniformMatrix4fv(glGetUniformLocation(s.particleProgram, "uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform3f(glGetUniformLocation(s.particleProgram, "uRight"), frame.cameraRight.x, frame.cameraRight.y,
                frame.cameraRight.z);
    glUniform3f(glGetUniformLocation(s.particleProgram, "uUp"), frame.cameraUp.x, frame.cameraUp.y, frame.cameraUp.z);
    std::vector<float>& data = s.particleScratch;
    data.clear();
    for (const ParticleItem& p : frame.particles)
    {
        // Eight floats per particle, the position and size followed by the colour, matching the
        // 32-byte stride and the two attributes set below.
        data.insert(data.end(),
                    {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
    }
    glBindVertexArray(s.particleArray);
    const std::ptrdiff_t offset = s.particles->Write(data.data(), data.size() * sizeof(float), 16);
    if (offset >= 0)
    {
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<const void*>(offset));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<const void*>(offset + 4 * sizeof(float)));
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(frame.particles.size()));
        ++_drawCalls;
    }
    glDepthMask(GL_TRUE);
}

// May be called again with a new atlas: the texture name is reused and its image replaced. The
// returned value serves as an ImGui texture id, which DrawInterface casts back to a GL name.
std::uintptr_t GlRenderer::SetFontTexture(const unsigned char* rgba, int width, int height)
{
    State& s = *_state;
    if (s.fontTexture == 0)
    {
        glGenTextures(1, &s.fontTexture);
    }
    glBindTexture(GL_TEXTURE_2D, s.fontTexture);
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps and would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return s.fontTexture;
}

// Draws ImGui's lists over the finished scene, in list order and without a depth test, so later
// commands cover earlier ones.
void GlRenderer::DrawInterface(const ImDrawData& data)
{
    State& s = *_state;
    const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    // The display size is in interface units; scaled, it gives the framebuffer's pixels. A window
    // with no area has nothing to draw into.
    if (width <= 0 || height <= 0 || data.CmdListsCount == 0)
    {
        return;
    }
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha gets its own factors, so the destination gathers coverage instead of having the source
    // alpha multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    const float l = data.DisplayPos.x;
    const float r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y;
    const float b = data.DisplayPos.y + data.DisplaySize.y;
    // Column-major orthographic projection with y pointing down. For an 800 by 600 display at the
    // origin, x = 0 and 800 map to -1 and 1, while y = 0 and 600 map to 1 and -1.
    const float projection[16] = {2.0f / (r - l), 0.0f, 0.0f, 0.0f,  0.0f, 2.0f / (t - b),    0.0f,
                                  0.0f,           0.0f, 0.0f, -1.0f, 0.0f, (r + l) / (l - r), (t + b) / (b - t),
                                  0.0f,           1.0f};
    glUseProgram(s.interfaceProgram);
    glUniformMatrix4fv(glGetUniformLocation(s.interfaceProgram, "uProjection"), 1, GL_FALSE, projection);
    glUniform1i(glGetUniformLocation(s.interfaceProgram, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.interfaceArray);

    const ImVec2 clipOffset = data.DisplayPos;
    const ImVec2 clipScale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n)
    {
        const ImDrawList* list = data.CmdLists[n];
        if (list->VtxBuffer.Size == 0 || list->IdxBuffer.Size == 0)
        {
            continue;
        }
        const std::ptrdiff_t vertices = s.interfaceVertices->Write(
            list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert), 16);
        const std::ptrdiff_t indices = s.interfaceIndices->Write(
            list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx), 16);
        // If either stream can't take its data the whole list is skipped, since its vertices and
        // indices are useless without each other.
        if (vertices < 0 || indices < 0)
        {
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, s.interfaceVertices->Id());
        // Each list lands at its own offset, and its indices count from the list's first vertex,
        // so the pointers move with it.
        PointInterfaceAttributes(static_cast<std::size_t>(vertices));
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            // Commands that carry a user callback are passed over; the callback isn't invoked.
            if (command.UserCallback != nullptr)
            {
                continue;
            }
            const float x0 = (command.ClipRect.x - clipOffset.x) * clipScale.x;
            const float y0 = (command.ClipRect.y - clipOffset.y) * clipScale.y;
            const float x1 = (command.ClipRect.z - clipOffset.x) * clipScale.x;
            const float y1 = (command.ClipRect.w - clipOffset.y) * clipScale.y;
            // An empty or inverted rectangle shows nothing, and glScissor rejects negative sizes.
            if (x1 <= x0 || y1 <= y0)
            {
                continue;
            }
            // GL measures the scissor box from the bottom edge, ImGui from the top. At a height of
            // 600, a clip from y = 100 to 150 starts at 450 and is 50 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.GetTexID())));
            // The index type follows the width that ImGui was built with. The last argument is a
            // byte offset: the list's start in the index stream plus the command's first index
            // times its size.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(indices) +
                                                         command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Call once per frame, after all its draws have been issued, since the streams move on here and
// the fence marks the end of the commands given so far.
void GlRenderer::EndFrame()
{
    State& s = *_state;
    for (GlStreamBuffer* stream :
         {s.instances.get(), s.particles.get(), s.interfaceVertices.get(), s.interfaceIndices.get()})
    {
        stream->BeginFrame();
    }
    s.frames.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // Sends the commands and the fence to the GPU now, so the work gets going while the CPU
    // prepares the next frame.
    glFlush();
    // With two frames allowed in flight, the third fence makes this wait for the first. The time
    // limit keeps a stalled GPU from blocking the loop for good.
    while (s.frames.size() > FramesInFlight)
    {
        constexpr GLuint64 OneSecondNs = 1'000'000'000;
        glClientWaitSync(s.frames.front(), GL_SYNC_FLUSH_COMMANDS_BIT, OneSecondNs);
        glDeleteSync(s.frames.front());
        s.frames.pop_front();
    }
}

// Reads from the framebuffer bound at the time of the call, so a caller who wants the finished
// frame has to call it after drawing and before the swap.
Picture GlRenderer::ReadPixels(int width, int height) const
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    // The width is widened before multiplying, so the byte count is computed in size_t instead of
    // int.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
    {
        // GL returns the bottom row first while the picture starts at the top, so the rows are
        // copied in reverse: with a height of 3, row 0 comes from row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row), row,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    // The back buffer's alpha is whatever blending left; a screenshot is opaque.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    {
        picture.rgba[i] = 255;
    }
    return picture;
}
} // namespace engine
