/*
 * Holds four vertex and fragment shader pairs as string constants, compiled at run time. The
 * shadow pair renders casters into a depth map, which the mesh pair then samples through
 * uShadowMatrix; that matrix must end in the 0 to 1 range of a texture, unlike the clip space of
 * uLightViewProjection. Both mesh and shadow vertex stages read position at location 0 and the
 * model matrix at 2 to 5, so one vertex layout can feed both. Attribute locations must match the
 * buffer setup, and each fragment input must match its vertex output in name and type.
 */
#pragma once
// The GLSL 3.30 sources of the renderer's programs (only GlRenderer.cpp includes this).

namespace engine::shaders
{
// Instanced meshes: a model matrix, a colour and a gentle per-object tint per instance.
constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec2 aTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
out float vOcclusion;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    // x brightens or darkens, y warms or cools.
    vec3 tint = vec3(1.0 + aTint.x) + vec3(aTint.y, 0.0, -aTint.y);
    vColor = vec4(aColor.rgb * tint, aColor.a);
    // Looked up a little off the surface, along its normal, so a face never shadows itself.
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    // The lower part of every primitive sees less of the sky (the meshes span -0.5 to 0.5): blocks stand on
    // the ground and against each other instead of floating.
    vOcclusion = mix(0.62, 1.0, smoothstep(-0.5, 0.45, aPosition.y));
}
)";

// uLightDirection points towards the light and should be unit length. Faces turned away have zero
// diffuse, so their four shadow taps are skipped. Points outside the map count as lit, since no
// caster was recorded there; two taps lit and two dark give 0.5. A normal straight up takes the
// sky ambient, straight down the ground's, sideways half of each.
constexpr const char* MeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec4 vShadow;
in float vOcclusion;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uUnlit;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
out vec4 fragColor;
// Share of the light reaching this point: four filtered taps (each blends four texels) give a soft edge.
float Light()
{
    if (uShadows == 0)
    {
        return 1.0;
    }
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
    {
        return 1.0;
    }
    vec2 step = uShadowTexel * 0.75;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-step.x, -step.y), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(step.x, -step.y), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-step.x, step.y), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(step.x, step.y), p.z));
    return sum * 0.25;
}
void main()
{
    if (uUnlit == 1)
    {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uLightDirection), 0.0);
    float light = diffuse > 0.0 ? Light() : 1.0;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * vOcclusion;
    fragColor = vec4(vColor.rgb * (ambient + uLightColor * diffuse * light), vColor.a);
}
)";

// Depth only, from the light, for the shadow map.
constexpr const char* ShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main()
{
    gl_Position = uLightViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Empty because rasterisation writes the depth by itself. Colour and alpha are not read, so a
// translucent instance drawn here casts a full shadow.
constexpr const char* ShadowFragment = R"(#version 330 core
void main()
{
}
)";

// Corners at -0.5 and 0.5 make the size in w the full width, and bring vCorner to the -1 to 1
// range ParticleFragment expects.
constexpr const char* ParticleVertex = R"(#version 330 core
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

// d is the squared distance from the centre, which saves a root. Halfway out d is 0.25 and alpha
// keeps 0.9375 of its value, reaching 0 at the rim. Without the discard, a quad's corner (d = 2)
// would get a factor of -3.
constexpr const char* ParticleFragment = R"(#version 330 core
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

// Every vertex gets z = 0, so depth cannot sort overlapping elements; draw order has to.
constexpr const char* InterfaceVertex = R"(#version 330 core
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

// A white texel leaves the vertex colour as it is. Alphas multiply, 0.5 by 0.5 giving 0.25, and
// the colour is not premultiplied by the result.
constexpr const char* InterfaceFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    fragColor = vColor * texture(uTexture, vUv);
}
)";
} // namespace engine::shaders
