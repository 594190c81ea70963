#pragma once
// Second-order filter (the audio cookbook's low-pass, high-pass and band-pass). The shape can
// be changed between samples, which is how sweeps are made.

namespace bw {

class Biquad {
  public:
    void LowPass(double frequency, double q, double sampleRate);
    void HighPass(double frequency, double q, double sampleRate);
    // Peak gain 1 at `frequency`.
    void BandPass(double frequency, double q, double sampleRate);
    float Process(float x);
    void Reset();

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace bw
