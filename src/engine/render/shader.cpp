/*
 * Turns a named GLSL source and a set of feature bits into a program the first time that pair is
 * asked for. Compiled fetches the text, Compile splits it into two stages and puts the version,
 * the defines and the prelude before each. Shaders are kept by name and shared, so Define changes
 * the source behind references already handed out.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/render/gl/program.h"
#include "engine/render/pipeline/built_in_shaders.h"
#include "engine/scene/resources.h"

namespace {

// In the order of the bits of Shader::Feature: features 5 (1 + 4) defines CUTOUT and TEXTURED.
constexpr std::string_view kFeatureNames[] = {"CUTOUT", "ADDITIVE", "TEXTURED", "FOG", "SHADOWS"};
constexpr int kDeepestInclude = 8;

std::map<std::string, Vec4, std::less<>>& Globals() {
    static std::map<std::string, Vec4, std::less<>> globals;
    return globals;
}

// A built-in name wins over a packaged file of the same name.
std::string SourceOf(std::string_view name) {
    if (auto builtIn = BuiltInShader(name)) return std::string(*builtIn);
    if (auto packaged = Resources::Bytes(fmt::format("shaders/{}.glsl", name))) return *packaged;
    throw std::runtime_error(fmt::format("there is no shaders/{}.glsl", name));
}

// Splits a source into its two stages.
struct Stages {
    std::string vertex;
    std::string fragment;

    // Both flags start true, so lines before the first marker go to both stages. An include shares
    // the flags: a marker inside it still holds for the lines after the include.
    void Add(const std::string& source, int depth = 0) {
        if (depth > kDeepestInclude) throw std::runtime_error("its includes go round in a circle");
        constexpr std::string_view kInclude = "#include \"";
        std::istringstream lines(source);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("#vertex") || line.starts_with("#fragment")) {
                inVertex_ = line.starts_with("#vertex");
                inFragment_ = !inVertex_;
            } else if (line.starts_with(kInclude)) {
                // For #include "fog" the name starts at 10 and the closing quote is at 13, which
                // gives length 3.
                size_t length = line.find('"', kInclude.size()) - kInclude.size();
                Add(SourceOf(line.substr(kInclude.size(), length)), depth + 1);
            } else {
                if (inVertex_) vertex += line + '\n';
                if (inFragment_) fragment += line + '\n';
            }
        }
    }

private:
    bool inVertex_ = true;
    bool inFragment_ = true;
};

std::unique_ptr<gl::Program> Compile(const std::string& source, int features) {
    std::string head = "#version 300 es\n";
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) head += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    // Split apart from the source, so that the prelude's last marker does not decide where the
    // source's opening lines go.
    Stages prelude;
    prelude.Add(SourceOf("prelude"));
    Stages stages;
    stages.Add(source);
    return std::make_unique<gl::Program>(head + prelude.vertex + stages.vertex,
                                         head + prelude.fragment + stages.fragment);
}

}  // namespace

Shader::Shader(std::string_view name) : name_(name) {}

Shader::~Shader() = default;

Shader& Shader::Named(std::string_view name) {
    // Never destroyed: the driver may be gone by the time statics are.
    static auto& shaders = *new std::map<std::string, std::unique_ptr<Shader>, std::less<>>;
    auto found = shaders.find(name);
    if (found == shaders.end()) found = shaders.emplace(name, new Shader(name)).first;
    return *found->second;
}

Shader& Shader::Define(std::string_view name, std::string source) {
    Shader& shader = Named(name);
    shader.source_ = std::move(source);
    shader.failed_ = false;
    shader.programs_ = {};
    return shader;
}

void Shader::SetGlobal(std::string_view name, Vec4 value) { Globals()[std::string(name)] = value; }

Vec4 Shader::Global(std::string_view name) {
    auto found = Globals().find(name);
    return found != Globals().end() ? found->second : Vec4(0);
}

gl::Program* Shader::Compiled(int features) {
    // Throws std::out_of_range for features outside 0..31, before any state changes.
    std::unique_ptr<gl::Program>& program = programs_.at(features);
    // One failure stops compiling for all combinations, but those compiled before it are still
    // returned.
    if (program || failed_) return program.get();
    try {
        if (source_.empty()) source_ = SourceOf(name_);
        program = Compile(source_, features);
    } catch (const std::runtime_error& error) {
        // Set before throwing, so that later calls return null instead of throwing at each draw.
        failed_ = true;
        throw std::runtime_error(fmt::format("The shader \"{}\" cannot be used: {}", name_, error.what()));
    }
    return program.get();
}
