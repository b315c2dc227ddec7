#pragma once
#include <string>

namespace wt {

// A linked GLSL program; 0 after a compile or link failure (logged).
class GlProgram {
public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return program_; }
    bool valid() const { return program_ != 0; }
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace wt
