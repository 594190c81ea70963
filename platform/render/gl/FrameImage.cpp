/*
 * Holds a frame's pixels in memory and moves them to and from PNG files through stb. Both
 * directions use four tightly packed bytes per pixel, and failures come out as ImageFileError.
 */
#include "platform/render/gl/FrameImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace bw {

// Negative sizes become 0, which makes the picture Empty.
FrameImage::FrameImage(int width, int height)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4, 0) {}

Color FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 4;
    return {_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f};
}

void FrameImage::SavePng(const std::filesystem::path& path) const {
    if (Empty()) throw ImageFileError("there is no picture to write to " + path.string());
    const std::string file = path.string();
    // The last argument is the row stride in bytes: rows follow each other without padding.
    if (!stbi_write_png(file.c_str(), _width, _height, 4, _pixels.data(), _width * 4)) {
        throw ImageFileError("the picture could not be written to " + file);
    }
}

FrameImage FrameImage::LoadPng(const std::filesystem::path& path) {
    const std::string file = path.string();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below always has the right
    // size; `channels` only receives the file's own count.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        throw ImageFileError("the picture " + file + " could not be read" +
                             (reason ? std::string(": ") + reason : std::string()));
    }
    FrameImage image(width, height);
    std::memcpy(image._pixels.data(), data, image._pixels.size());
    // The decoded buffer belongs to the caller, and stb's own function has to free it.
    stbi_image_free(data);
    return image;
}

}  // namespace bw
