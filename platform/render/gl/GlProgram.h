#pragma once
// A linked GLSL ES 3.00 shader program. The passes look their uniforms up once, when they
// are made; handles are plain integers so that no GL header leaks out of the backend.

#include <string>

namespace bw {

class GlProgram {
  public:
    // Throws GlError with the driver's log when a shader does not compile or link.
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    unsigned Id() const { return _id; }
    // -1 when the program has no active uniform of that name (the driver may drop unused ones).
    int Location(const char* uniform) const;
    const std::string& Name() const { return _name; }

  private:
    std::string _name;
    unsigned _id = 0;
};

}  // namespace bw
