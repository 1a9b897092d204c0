#include "engine/platform/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/GlStreamBuffer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
namespace
{
constexpr const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
}
)";

constexpr const char* MeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uUnlit;
out vec4 fragColor;
void main()
{
    if (uUnlit == 1)
    {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    fragColor = vec4(vColor.rgb * (ambient + uLightColor * diffuse), vColor.a);
}
)";

constexpr const char* ParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main()
{
    vec3 world = aPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aPositionSize.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vCorner = aCorner * 2.0;
    vColor = aColor;
}
)";

constexpr const char* ParticleFragmentShader = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    float d = dot(vCorner, vCorner);
    if (d > 1.0)
    {
        discard;
    }
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - d * d));
}
)";

constexpr const char* InterfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* InterfaceFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    fragColor = vColor * texture(uTexture, vUv);
}
)";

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

// Per-instance layout of the mesh pass: a model matrix and a colour.
struct InstanceData
{
    float model[16];
    float color[4];
};

// Frames the CPU may run ahead of the GPU; EndFrame waits for the one before that to finish.
constexpr std::size_t FramesInFlight = 2;

// Points the instance attributes (locations 2-6) of the bound vertex array at instances starting at `offset`.
void PointInstanceAttributes(std::size_t offset)
{
    for (GLuint column = 0; column < 4; ++column)
    {
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(offset + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + offsetof(InstanceData, color)));
}

// Points the interface attributes of the bound vertex array at vertices starting at `offset`.
void PointInterfaceAttributes(std::size_t offset)
{
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset + offsetof(ImDrawVert, col)));
}

struct GpuMesh
{
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};
} // namespace

struct GlRenderer::State
{
    GLuint meshProgram = 0;
    GLuint particleProgram = 0;
    GLuint interfaceProgram = 0;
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
    std::vector<float> particleScratch;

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
        glDeleteProgram(particleProgram);
        glDeleteProgram(interfaceProgram);
    }
};

std::unique_ptr<GlRenderer> GlRenderer::Create()
{
    auto state = std::make_unique<State>();
    state->meshProgram = Link(MeshVertexShader, MeshFragmentShader);
    state->particleProgram = Link(ParticleVertexShader, ParticleFragmentShader);
    state->interfaceProgram = Link(InterfaceVertexShader, InterfaceFragmentShader);
    if (state->meshProgram == 0 || state->particleProgram == 0 || state->interfaceProgram == 0)
    {
        return nullptr;
    }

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
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());

        glBindBuffer(GL_ARRAY_BUFFER, state->instances->Id());
        for (GLuint location = 2; location <= 6; ++location)
        {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        PointInstanceAttributes(0);
    }

    glGenVertexArrays(1, &state->particleArray);
    glBindVertexArray(state->particleArray);
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenBuffers(1, &state->particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, state->particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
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
    glBindVertexArray(0);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : _state(std::move(state)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawScene(const RenderFrame& frame, int width, int height)
{
    State& s = *_state;
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    // Our meshes wind counter-clockwise in the engine's left-handed axes, which reads clockwise in GL's.
    glFrontFace(GL_CW);

    const Matrix4x4 viewProjection = frame.projection * frame.view;
    glUseProgram(s.meshProgram);
    glUniformMatrix4fv(glGetUniformLocation(s.meshProgram, "uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform3f(glGetUniformLocation(s.meshProgram, "uLightDirection"), frame.lightDirection.x, frame.lightDirection.y,
                frame.lightDirection.z);
    glUniform3f(glGetUniformLocation(s.meshProgram, "uLightColor"), frame.lightColor.r, frame.lightColor.g,
                frame.lightColor.b);
    glUniform3f(glGetUniformLocation(s.meshProgram, "uAmbientSky"), frame.ambientSky.r, frame.ambientSky.g,
                frame.ambientSky.b);
    glUniform3f(glGetUniformLocation(s.meshProgram, "uAmbientGround"), frame.ambientGround.r, frame.ambientGround.g,
                frame.ambientGround.b);
    const GLint unlit = glGetUniformLocation(s.meshProgram, "uUnlit");

    const auto drawInstances = [&](const std::vector<MeshInstance>& list, std::size_t shape) {
        if (list.empty())
        {
            return;
        }
        const GpuMesh& mesh = s.meshes[shape];
        glBindVertexArray(mesh.vertexArray);
        auto* out = static_cast<InstanceData*>(s.instances->Map(list.size() * sizeof(InstanceData), 16));
        if (out == nullptr)
        {
            return;
        }
        for (const MeshInstance& instance : list)
        {
            std::copy(std::begin(instance.model.m), std::end(instance.model.m), out->model);
            out->color[0] = instance.color.r;
            out->color[1] = instance.color.g;
            out->color[2] = instance.color.b;
            out->color[3] = instance.color.a;
            ++out;
        }
        if (!s.instances->Unmap())
        {
            return;
        }
        PointInstanceAttributes(s.instances->Offset());
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(list.size()));
        ++_drawCalls;
    };

    // Outlines first: enlarged back faces, unlit, so the object drawn after shows a rim around it.
    glUniform1i(unlit, 1);
    glCullFace(GL_FRONT);
    for (std::size_t shape = 0; shape < frame.outlines.size(); ++shape)
    {
        drawInstances(frame.outlines[shape], shape);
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
        drawInstances(frame.meshes[shape], shape);
        glEnable(GL_CULL_FACE);
    }

    if (!frame.particles.empty())
    {
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(s.particleProgram);
        glUniformMatrix4fv(glGetUniformLocation(s.particleProgram, "uViewProjection"), 1, GL_FALSE, viewProjection.m);
        glUniform3f(glGetUniformLocation(s.particleProgram, "uRight"), frame.cameraRight.x, frame.cameraRight.y,
                    frame.cameraRight.z);
        glUniform3f(glGetUniformLocation(s.particleProgram, "uUp"), frame.cameraUp.x, frame.cameraUp.y,
                    frame.cameraUp.z);
        std::vector<float>& data = s.particleScratch;
        data.clear();
        for (const ParticleItem& p : frame.particles)
        {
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
    glBindVertexArray(0);
}

std::uintptr_t GlRenderer::SetFontTexture(const unsigned char* rgba, int width, int height)
{
    State& s = *_state;
    if (s.fontTexture == 0)
    {
        glGenTextures(1, &s.fontTexture);
    }
    glBindTexture(GL_TEXTURE_2D, s.fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return s.fontTexture;
}

void GlRenderer::DrawInterface(const ImDrawData& data)
{
    State& s = *_state;
    const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    if (width <= 0 || height <= 0 || data.CmdListsCount == 0)
    {
        return;
    }
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    const float l = data.DisplayPos.x;
    const float r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y;
    const float b = data.DisplayPos.y + data.DisplaySize.y;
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
        if (vertices < 0 || indices < 0)
        {
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, s.interfaceVertices->Id());
        PointInterfaceAttributes(static_cast<std::size_t>(vertices));
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            if (command.UserCallback != nullptr)
            {
                continue;
            }
            const float x0 = (command.ClipRect.x - clipOffset.x) * clipScale.x;
            const float y0 = (command.ClipRect.y - clipOffset.y) * clipScale.y;
            const float x1 = (command.ClipRect.z - clipOffset.x) * clipScale.x;
            const float y1 = (command.ClipRect.w - clipOffset.y) * clipScale.y;
            if (x1 <= x0 || y1 <= y0)
            {
                continue;
            }
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.GetTexID())));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(indices) +
                                                         command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderer::EndFrame()
{
    State& s = *_state;
    for (GlStreamBuffer* stream :
         {s.instances.get(), s.particles.get(), s.interfaceVertices.get(), s.interfaceIndices.get()})
    {
        stream->BeginFrame();
    }
    s.frames.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    while (s.frames.size() > FramesInFlight)
    {
        constexpr GLuint64 OneSecondNs = 1'000'000'000;
        glClientWaitSync(s.frames.front(), GL_SYNC_FLUSH_COMMANDS_BIT, OneSecondNs);
        glDeleteSync(s.frames.front());
        s.frames.pop_front();
    }
}

Picture GlRenderer::ReadPixels(int width, int height) const
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
    {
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
