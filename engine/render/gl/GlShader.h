// A linked GLSL program with its uniform locations looked up once by name.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include <string>
#include <unordered_map>

namespace engine {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; throws std::runtime_error with the driver's log on a fault (a programming error).
    void Build(const char* name, const std::string& vertex, const std::string& fragment,
               const std::string& defines = "");
    void Use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    GLint Location(const char* uniform);
    void Set(const char* u, int v) { glUniform1i(Location(u), v); }
    void Set(const char* u, float v) { glUniform1f(Location(u), v); }
    void Set(const char* u, vec2 v) { glUniform2f(Location(u), v.x, v.y); }
    void Set(const char* u, vec3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
    void Set(const char* u, vec4 v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
    void Set(const char* u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
    void Set(const char* u, const glm::mat4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, &m[0][0]); }
    void SetArray(const char* u, const vec4* v, int count) { glUniform4fv(Location(u), count, &v[0].x); }

private:
    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace engine
