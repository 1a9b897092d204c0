#include "engine/platform/GlStreamBuffer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace engine
{
namespace
{
// Stores start at this size and double when a frame needs more.
constexpr std::size_t InitialCapacity = 64 * 1024;
} // namespace

GlStreamBuffer::GlStreamBuffer(unsigned target) : _target(target)
{
    glGenBuffers(1, &_buffer);
}

GlStreamBuffer::~GlStreamBuffer()
{
    glDeleteBuffers(1, &_buffer);
}

void GlStreamBuffer::Orphan(std::size_t needed)
{
    std::size_t capacity = std::max(_capacity, InitialCapacity);
    while (capacity < needed)
    {
        capacity *= 2;
    }
    _capacity = capacity;
    glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    ++_orphans;
    _fresh = true;
    _used = 0;
}

void GlStreamBuffer::Reserve(std::size_t bytes)
{
    if (_fresh && _used + bytes <= _capacity)
    {
        return;
    }
    glBindBuffer(_target, _buffer);
    Orphan(bytes);
}

void* GlStreamBuffer::Map(std::size_t bytes, std::size_t alignment)
{
    glBindBuffer(_target, _buffer);
    const std::size_t align = std::max<std::size_t>(alignment, 1);
    std::size_t offset = (_used + align - 1) / align * align;
    if (!_fresh || offset + bytes > _capacity)
    {
        // A frame that outgrows the store moves on to one that holds all it wrote so far and this write, so the
        // next frame like it fits in one store; its draws issued so far keep reading the old one.
        Orphan(_fresh ? offset + bytes : bytes);
        offset = 0;
    }
    if (bytes == 0)
    {
        _offset = offset;
        return nullptr;
    }
    // Nothing drawn so far reads this range of the fresh store, so the write need not wait for the GPU.
    void* mapped = glMapBufferRange(_target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (mapped == nullptr)
    {
        return nullptr;
    }
    _offset = offset;
    _used = offset + bytes;
    return mapped;
}

bool GlStreamBuffer::Unmap()
{
    return glUnmapBuffer(_target) == GL_TRUE;
}

std::ptrdiff_t GlStreamBuffer::Write(const void* data, std::size_t bytes, std::size_t alignment)
{
    void* mapped = Map(bytes, alignment);
    if (mapped == nullptr)
    {
        return -1;
    }
    std::memcpy(mapped, data, bytes);
    if (!Unmap())
    {
        return -1;
    }
    return static_cast<std::ptrdiff_t>(_offset);
}
} // namespace engine
