// A compiled and linked shader, and the uniforms that it turned out to use.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/state.h"

namespace gl {

class Uniform {
public:
    std::string name;
    GLint location = -1;  // -1 when the program does not use it
    GLenum type = GL_NONE;
    int unit = -1;  // of a sampler

    bool IsUsed() const { return location >= 0; }
    // Takes as many components as its type has. The program must be in use.
    void Set(Vec4 value);
    void Set(Vec3 value) { Set(Vec4(value, 0)); }
    void Set(const Mat4& value) const;

private:
    Vec4 value_{0};
};

class Program {
public:
    // Throws the compiler's complaints.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id_); }

    // Of the view.
    Uniform viewProjection, eye, time, fogColor, fogRamp, ambient, sunColor, toSun, worldToShadow, shadowMap;
    // Of the draw call.
    Uniform model, color, texture, textureArea;
    // All others.
    std::vector<Uniform> properties;

private:
    void FindUniforms();
    Uniform& PlaceFor(std::string_view name);

    GLuint id_ = 0;
};

}  // namespace gl
