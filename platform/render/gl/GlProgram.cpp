/*
 * Compiles a vertex and a fragment shader and links them into a program that the object owns until
 * it is destroyed. A failure at any step frees what was made so far and throws GlError with the
 * driver's log, so a constructed object always holds a linked program.
 */
#include "platform/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "platform/render/gl/GlError.h"

namespace bw {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, zeroed, so that an empty log still ends in a terminator.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted.
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw GlError("the " + std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                      " shader of '" + name + "' does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
    const GLuint vs = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Nothing owns the vertex shader yet, so it is freed here before the error goes on.
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Shaders still attached are only marked for deletion; they go away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = ProgramLog(_id);
        // The destructor does not run when a constructor throws, so the program has to be deleted
        // here.
        glDeleteProgram(_id);
        _id = 0;
        throw GlError("the shader program '" + _name + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Location(const char* uniform) const {
    return glGetUniformLocation(_id, uniform);
}

}  // namespace bw
