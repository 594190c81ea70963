#pragma once
// A mono buffer that the sound recipes draw into, with the few gestures they share: struck
// partials, noise bursts, mixing, and the finishing steps every clip gets (DC removal, level,
// short fades so no clip starts or ends with a click).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class Biquad;
class SoundClip;
class SynthRandom;

class SynthSignal {
  public:
    SynthSignal(double seconds, int sampleRate);

    int Rate() const { return _rate; }
    std::size_t Size() const { return _samples.size(); }
    double Seconds() const { return static_cast<double>(_samples.size()) / _rate; }
    float& operator[](std::size_t i) { return _samples[i]; }
    float operator[](std::size_t i) const { return _samples[i]; }
    std::vector<float>& Samples() { return _samples; }
    // The sample index at `seconds`, clamped to the buffer.
    std::size_t IndexAt(double seconds) const;

    // A struck partial from `start`: amplitude × e^(-t / decay) × sin(2π f t), the frequency
    // moving exponentially by the factor `glide` over the first three decay times.
    void AddPing(double start, double frequency, float amplitude, double decay, double glide = 1.0);
    // White noise from `start` with a linear rise over `attack` and an exponential decay,
    // through `filter` when one is given.
    void AddNoiseBurst(double start, float amplitude, double attack, double decay, SynthRandom& random,
                       Biquad* filter = nullptr);
    void Mix(const SynthSignal& other, double start, float gain);

    void RemoveDc();
    void Normalize(float peak);
    void FadeEdges(double fadeIn, double fadeOut);
    // Gentle saturation: tanh(drive·x), rescaled so that full scale stays full scale.
    void SoftClip(float drive);

    std::shared_ptr<SoundClip> ToClip(std::string name) &&;

  private:
    int _rate;
    std::vector<float> _samples;
};

}  // namespace bw
