/*
 * Builds a program from a vertex and a fragment source and owns it until destruction. Both stages
 * compile with the same defines, then link; a failure at either step is logged and leaves the id
 * at 0. A GL context must be current whenever one of these is made, queried or destroyed.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

#include <GLES3/gl3.h>

#include "platform/engine/Log.h"

namespace wt {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero; at least one zeroed char is kept so that an
    // empty log still reads as a string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL ES wants #version before anything else, so it leads the first of the two strings that
    // GL joins.
    const std::string head = "#version 300 es\n" + defines;
    const char* parts[] = {head.c_str(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader " + name + " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                     const std::string& defines) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    // Both stages are compiled even if the first fails, so one run logs the errors of both.
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            Log::Error("Shader " + name + " does not link: " + InfoLog(program_, true));
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A shader attached to a program is only marked for deletion and lives until that program
    // goes, so this is right after a good link too.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

// Gives -1 for a name the linked program does not use; GL ignores uniform calls at -1.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace wt
