#pragma once
// Textures on the GPU, uploaded on first use and again whenever a texture's Version() grows.
// Entries of textures nobody draws any more are freed after a while.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace bw {

enum class TextureWrap { Clamp, Repeat };

class GpuTextureCache {
  public:
    GpuTextureCache();
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // Binds `texture` (plain white when null) to texture unit 0 with the sampling it asks for.
    void Bind(const std::shared_ptr<Texture>& texture, TextureWrap wrap = TextureWrap::Clamp);
    void BindWhite();
    // Frees textures unused for a while or gone; call once a frame.
    void EndFrame();
    std::size_t Count() const { return _entries.size(); }
    std::uint64_t Uploads() const { return _uploads; }

  private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned id = 0;
        std::uint64_t version = 0;
        bool mipmaps = false;
        std::uint64_t lastUsed = 0;
    };
    void Upload(const Texture& texture, Entry& entry);
    unsigned Sampler(bool smooth, bool mipmaps, TextureWrap wrap) const;

    std::unordered_map<const Texture*, Entry> _entries;
    unsigned _white = 0;
    // Indexed by smooth * 4 + mipmaps * 2 + repeat.
    unsigned _samplers[8] = {};
    std::uint64_t _frame = 1;
    std::uint64_t _uploads = 0;
};

}  // namespace bw
