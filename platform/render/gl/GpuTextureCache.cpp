/*
 * Uploads textures on first use or when their version differs, and binds them to texture unit 0
 * with a sampler that sets filtering and wrapping. Bind does both, with a white texel standing in
 * for a null texture. Entries are keyed by address and guarded by weak pointers, and EndFrame
 * drops those gone or long unused. The GL context must be current from construction to
 * destruction.
 */
#include "platform/render/gl/GpuTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/ui/GlyphAtlas.h"

namespace bw {
namespace {

// Entries go only once the difference exceeds this, so frame 601 after the last use is the first
// to drop one.
constexpr std::uint64_t KeepUnusedTextureFrames = 600;

// Glyph pages are drawn at one texel per pixel; mipmaps would only cost time whenever a glyph
// is added.
bool IsGlyphPage(const Texture& texture) {
    // Compares addresses, not content. The search runs only during an upload, not on each bind.
    for (const auto& page : GlyphAtlas::Shared().Pages()) {
        if (page.get() == &texture) return true;
    }
    return false;
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, which this single-level texture lacks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenSamplers(8, _samplers);
    // The index is three flags: 4 for smooth, 2 for mipmaps, 1 for repeat. Sampler 5 is therefore
    // smooth and repeating without mipmaps. Sampler() must build its index from the same bits.
    for (int i = 0; i < 8; ++i) {
        const bool smooth = (i & 4) != 0;
        const bool mipmaps = (i & 2) != 0;
        const bool repeat = (i & 1) != 0;
        const GLint mag = smooth ? GL_LINEAR : GL_NEAREST;
        // Mipmaps matter only when a texture is shrunk, so the magnifying filter has no such
        // variant.
        const GLint min = mipmaps ? (smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
        glSamplerParameteri(_samplers[i], GL_TEXTURE_MIN_FILTER, min);
        glSamplerParameteri(_samplers[i], GL_TEXTURE_MAG_FILTER, mag);
        glSamplerParameteri(_samplers[i], GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(_samplers[i], GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

GpuTextureCache::~GpuTextureCache() {
    for (auto& [key, entry] : _entries)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &_white);
    glDeleteSamplers(8, _samplers);
}

unsigned GpuTextureCache::Sampler(bool smooth, bool mipmaps, TextureWrap wrap) const {
    return _samplers[(smooth ? 4 : 0) + (mipmaps ? 2 : 0) + (wrap == TextureWrap::Repeat ? 1 : 0)];
}

void GpuTextureCache::BindWhite() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _white);
    // A bound sampler overrides the texture's own settings, so one left from an earlier Bind would
    // otherwise still apply.
    glBindSampler(0, Sampler(false, false, TextureWrap::Clamp));
}

void GpuTextureCache::Bind(const std::shared_ptr<Texture>& texture, TextureWrap wrap) {
    if (!texture) {
        BindWhite();
        return;
    }
    auto it = _entries.find(texture.get());
    if (it != _entries.end() && it->second.texture.lock() != texture) {
        // Another texture now lives at the address of one that is gone.
        glDeleteTextures(1, &it->second.id);
        _entries.erase(it);
        it = _entries.end();
    }
    if (it == _entries.end()) {
        Entry entry;
        entry.texture = texture;
        glGenTextures(1, &entry.id);
        it = _entries.emplace(texture.get(), entry).first;
    }
    Entry& entry = it->second;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // Upload writes to whatever texture is bound, so the bind above has to come first.
    if (entry.version != texture->Version()) Upload(*texture, entry);
    entry.lastUsed = _frame;
    // Uses the mipmaps made at upload, not the current smooth flag: a mipmap filter on a texture
    // without them would make it incomplete. Wrapping sits in the sampler, so one texture can be
    // used both clamped and repeated without a second upload.
    glBindSampler(0, Sampler(texture->smooth, entry.mipmaps, wrap));
}

void GpuTextureCache::Upload(const Texture& texture, Entry& entry) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows go up top row first, so texture coordinate v = 0 is the top row, as the engine counts.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    entry.mipmaps = texture.smooth && !IsGlyphPage(texture);
    // Built anew with each upload, since the smaller levels would otherwise still show the old
    // pixels.
    if (entry.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture.Version();
    ++_uploads;
}

void GpuTextureCache::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired() || _frame - it->second.lastUsed > KeepUnusedTextureFrames) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace bw
