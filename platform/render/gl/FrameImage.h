#pragma once
// A picture read back from a drawn frame (or from a PNG file): RGBA, 8 bits a channel, top
// row first. Screenshots and picture tests use it.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/core/Math.h"

namespace bw {

// A PNG that cannot be written or read.
class ImageFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FrameImage {
  public:
    FrameImage() = default;
    FrameImage(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& MutablePixels() { return _pixels; }

    // (x, y) from the top-left corner; outside reads as clear.
    Color At(int x, int y) const;

    // Throws ImageFileError when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
    // Throws ImageFileError when the file is missing or not a picture.
    static FrameImage LoadPng(const std::filesystem::path& path);

  private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace bw
