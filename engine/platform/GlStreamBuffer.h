#pragma once
// A GL buffer rewritten every frame (instances, particles, interface vertices), owned by the renderer. A frame
// starts on fresh storage: the first write of the frame orphans the previous store, which the driver frees once
// the frames that read it are done, and the frame's writes then follow one another into the new store without
// waiting for the GPU. So a frame re-specifies each stream once, not once per draw. Needs a current context.

#include <cstddef>
#include <cstdint>

namespace engine
{
class GlStreamBuffer
{
  public:
    // target is the GL binding point (GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER).
    explicit GlStreamBuffer(unsigned target);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // The next write goes to fresh storage.
    void BeginFrame() { _fresh = false; }
    // Makes room for the next `bytes` of writes in the current store, moving on to fresh storage now if need be
    // (everything written before must have been drawn already). Writes that are all drawn only after the last of
    // them (the instance lists) then never move to a new store halfway, leaving the earlier ones behind.
    void Reserve(std::size_t bytes);
    // Binds the buffer and maps `bytes` of it for writing at an offset aligned to `alignment`; the caller fills
    // them, then calls Unmap. Returns nullptr (nothing mapped) when the driver refuses.
    [[nodiscard]] void* Map(std::size_t bytes, std::size_t alignment);
    // Ends the write; the bytes written start at Offset() in the buffer. False when the driver lost them.
    bool Unmap();
    // Copies `bytes` from `data`; returns the offset they start at, or -1 when the driver refused.
    [[nodiscard]] std::ptrdiff_t Write(const void* data, std::size_t bytes, std::size_t alignment);

    [[nodiscard]] unsigned Id() const { return _buffer; }
    [[nodiscard]] std::size_t Offset() const { return _offset; }
    [[nodiscard]] std::size_t Capacity() const { return _capacity; }
    // Times the store was re-specified since the buffer was made (one per frame that writes, plus growths).
    [[nodiscard]] std::uint64_t Orphans() const { return _orphans; }

  private:
    // Moves on to fresh storage of at least `needed` bytes (the buffer bound).
    void Orphan(std::size_t needed);

    unsigned _target = 0;
    unsigned _buffer = 0;
    std::size_t _capacity = 0;
    std::size_t _used = 0;
    std::size_t _offset = 0;
    bool _fresh = false;
    std::uint64_t _orphans = 0;
};
} // namespace engine
