/*
 * Filters a signal one sample at a time through a second-order recursion. A shape method turns
 * frequency and q into coefficients through AnglesFor and Set; Process then applies them. Changing
 * the shape leaves the sample history alone, so a sweep carries on smoothly.
 */
#include "platform/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw {
namespace {

struct Angles {
    double cosw;
    double alpha;
};

Angles AnglesFor(double frequency, double q, double sampleRate) {
    // The limits keep w between 0 and pi, so the sine stays positive: at 44100 Hz the ceiling is
    // 19845 Hz.
    const double f = std::clamp(frequency, 10.0, sampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

}  // namespace

void Biquad::LowPass(double frequency, double q, double sampleRate) {
    const Angles a = AnglesFor(frequency, q, sampleRate);
    Set((1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::HighPass(double frequency, double q, double sampleRate) {
    const Angles a = AnglesFor(frequency, q, sampleRate);
    Set((1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::BandPass(double frequency, double q, double sampleRate) {
    const Angles a = AnglesFor(frequency, q, sampleRate);
    Set(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

// Dividing by a0 here saves a division per sample; a0 is 1 + alpha, so it is above 1.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

float Biquad::Process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

void Biquad::Reset() {
    _x1 = _x2 = _y1 = _y2 = 0;
}

}  // namespace bw
