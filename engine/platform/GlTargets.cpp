/*
 * Keeps two offscreen framebuffers: a multisampled one that is drawn into and then resolved to the
 * window, and a depth-only one whose texture is later sampled with comparison. The multisampled
 * target gets its storage in Bind, which has to come before Resolve because Resolve copies the
 * size Bind stored. The shadow map is allocated whole in Create; a frame then calls Begin, draws
 * the casters and calls BindTexture for the pass that reads them.
 */
#include "engine/platform/GlTargets.h"

#include "engine/core/Log.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <string>

namespace engine
{
std::unique_ptr<GlMultisampleTarget> GlMultisampleTarget::Create(int samples)
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int chosen = std::min(samples, static_cast<int>(most));
    // A request for 8 on a context that allows 4 gives 4. One sample is the same as ordinary
    // drawing, so anything below 2 counts as no multisampling.
    if (chosen < 2)
    {
        Log::Info("The OpenGL context cannot multisample; edges are drawn without smoothing.");
        return nullptr;
    }
    auto target = std::unique_ptr<GlMultisampleTarget>(new GlMultisampleTarget(chosen));
    glGenFramebuffers(1, &target->_framebuffer);
    glGenRenderbuffers(1, &target->_color);
    glGenRenderbuffers(1, &target->_depth);
    return target;
}

GlMultisampleTarget::~GlMultisampleTarget()
{
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

bool GlMultisampleTarget::Bind(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Storage is made again only when the size changes. A refused size is remembered as well, so
    // later calls with it go straight to the window without trying again.
    if (width != _width || height != _height)
    {
        _width = width;
        _height = height;
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete && _complete != complete)
        {
            Log::Warning("The multisampled target of " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels was refused; drawing without smoothing.");
        }
        _complete = complete;
    }
    if (!_complete)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return _complete;
}

void GlMultisampleTarget::Resolve() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples needs source and destination rectangles of equal size. Only colour is
    // copied; depth and stencil stay behind in the target.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::unique_ptr<GlShadowMap> GlShadowMap::Create(int size)
{
    auto map = std::unique_ptr<GlShadowMap>(new GlShadowMap(size));
    glGenTextures(1, &map->_texture);
    glBindTexture(GL_TEXTURE_2D, map->_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth map blends the four nearest results: softer edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a comparison instead of the depth: with 0.5 stored, a
    // reference of 0.4 passes and reads as lit, 0.6 fails.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &map->_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map->_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->_texture, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; some contexts
    // otherwise report the framebuffer as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
    {
        Log::Info("The OpenGL context cannot draw a shadow map; the scene is drawn without shadows.");
        return nullptr;
    }
    return map;
}

GlShadowMap::~GlShadowMap()
{
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GlShadowMap::Begin() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths. The viewport stays at the map's size afterwards; the caller sets its own for the
    // next pass.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindTexture(int unit) const
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Unit 0 is made active again so that later texture binds do not replace the map on its unit.
    glActiveTexture(GL_TEXTURE0);
}
} // namespace engine
