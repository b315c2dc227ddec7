#pragma once
#include <string>

namespace wt {

// A linked GLSL ES 3.00 program; 0 after a compile or link failure (logged).
// The sources carry no #version line: it goes first, then `defines` (lines of
// "#define NAME VALUE"), so one source serves all its variants.
class GlProgram {
public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
              const std::string& defines = "");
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
