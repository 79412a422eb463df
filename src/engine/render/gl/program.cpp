/*
 * Compiles two shader stages into a program, then asks the driver which uniforms are active and
 * files each under a known member or among the properties. Samplers receive their texture units at
 * that point. Later values go through Uniform::Set, which acts on whichever program is in use, so
 * Use must come first.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>
#include <utility>

namespace gl {
namespace {

constexpr int kLongestText = 2048;

// Returns the compiler's complaints when it fails.
std::string CompileInto(GLuint program, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaints[kLongestText] = "";
    if (!compiled) glGetShaderInfoLog(shader, kLongestText, nullptr, complaints);
    glAttachShader(program, shader);
    // The attached shader is only marked for deletion here, and goes away together with the
    // program.
    glDeleteShader(shader);
    return complaints;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY || type == GL_SAMPLER_2D_SHADOW;
}

}  // namespace

void Uniform::Set(Vec4 value) {
    // The exchange stores the new value and compares the old one, so a repeated value costs no
    // call. Starting from zero is right, since linking sets uniforms to zero as well.
    if (!IsUsed() || std::exchange(value_, value) == value) return;
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, RoundToInt(value.x));
    }
}

void Uniform::Set(const Mat4& value) const {
    if (IsUsed()) glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]);
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id_(glCreateProgram()) {
    std::string complaints = CompileInto(id_, GL_VERTEX_SHADER, vertexSource);
    complaints += CompileInto(id_, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect only at linking, so they are bound before it. Being the same in every
    // program, they let a mesh's vertex array serve them all.
    glBindAttribLocation(id_, kPosition, "aPosition");
    glBindAttribLocation(id_, kNormal, "aNormal");
    glBindAttribLocation(id_, kColor, "aColor");
    glBindAttribLocation(id_, kUv, "aUv");
    glLinkProgram(id_);

    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char linkerComplaints[kLongestText] = "";
        glGetProgramInfoLog(id_, kLongestText, nullptr, linkerComplaints);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(id_);
        throw std::runtime_error(complaints.empty() ? linkerComplaints : complaints);
    }
    FindUniforms();
}

Program::~Program() { glDeleteProgram(id_); }

void Program::FindUniforms() {
    // The sampler units below are set with glUniform1i, which needs the program in use.
    Use();
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[kLongestText];
        GLint length;
        GLenum type;
        glGetActiveUniform(id_, index, kLongestText, nullptr, &length, &type, name);
        Uniform& uniform = PlaceFor(name);
        uniform.name = name;
        uniform.type = type;
        uniform.location = glGetUniformLocation(id_, name);
        // Units count up from 0 in the driver's order of uniforms; whoever binds a texture reads
        // the number from `unit`.
        if (IsSampler(type)) glUniform1i(uniform.location, uniform.unit = nextUnit++);
    }
}

Uniform& Program::PlaceFor(std::string_view name) {
    const std::pair<std::string_view, Uniform*> known[] = {
        {"uViewProjection", &viewProjection},
        {"uEye", &eye},
        {"uTime", &time},
        {"uFogColor", &fogColor},
        {"uFogRamp", &fogRamp},
        {"uAmbient", &ambient},
        {"uSunColor", &sunColor},
        {"uToSun", &toSun},
        {"uWorldToShadow", &worldToShadow},
        {"uShadowMap", &shadowMap},
        {"uModel", &model},
        {"_Color", &color},
        {"_Texture", &texture},
        {"_TextureArea", &textureArea},
    };
    for (auto [knownName, uniform] : known) {
        if (knownName == name) return *uniform;
    }
    return properties.emplace_back();
}

}  // namespace gl
