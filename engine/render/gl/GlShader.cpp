// Shader compilation. Every program shares one header (version and precision), then its defines.
#include "engine/render/gl/GlShader.h"

#include <stdexcept>

namespace engine {

namespace {

// The caller owns the returned shader; on failure it is deleted here before the throw.
GLuint Compile(GLenum type, const std::string& source, const char* name) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader ") + name +
                                 (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
    }
    return s;
}

} // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

void GlShader::Build(const char* name, const std::string& vertex, const std::string& fragment,
                     const std::string& defines) {
    name_ = name;
    // GLSL wants the version line first. Both stages get the same defines, so their matching
    // inputs and outputs switch together, and the newline keeps a last define from swallowing the
    // source's first line.
    const std::string header = "#version 330 core\n" + defines + "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, name);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader ") + name + " (link): " + log);
    }
}

GLint GlShader::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A name the linker dropped gives -1, which is cached too. The glUniform calls ignore -1, so
    // setting a uniform that a variant lacks does nothing; for the others this program must be in
    // use.
    GLint loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

} // namespace engine
