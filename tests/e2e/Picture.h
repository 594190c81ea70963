#pragma once
// A screenshot read back from its PNG file, with the checks that tell a drawn screen from a
// blank or failed one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class Picture {
  public:
    // An empty picture (Width() 0) when the file is missing or not a PNG; Error() says why.
    static Picture Load(const std::filesystem::path& file);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Error() const { return _error; }

    // Colours told apart at 4 bits a channel.
    int DistinctColours() const;
    // The share of the pixels taken by the commonest of those colours.
    double CommonestShare() const;
    // Mean of each channel (0..255) over the rectangle of fractions of the picture, measured
    // from its top-left corner.
    struct Rgb {
        double r = 0, g = 0, b = 0;
    };
    Rgb Mean(double x0, double y0, double x1, double y1) const;
    // The share of pixels that differ by more than `tolerance` (0..255 in any channel) from
    // the other picture's at the same place; 1 when the sizes differ.
    double Difference(const Picture& other, int tolerance = 24) const;

  private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _rgb;
    std::string _error;
};

}  // namespace e2e
