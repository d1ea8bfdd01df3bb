/*
 * Draws batches of indexed triangles, placed in reference pixels, with one shader program and one
 * vertex array object. The constructor records the vertex layout in that object, upload() replaces
 * the contents of both buffers, and draw() renders a range of the indices they hold, so an upload
 * has to come before the draws that use it. When the program cannot be built, draw() returns at
 * once and puts nothing on the screen.
 */
#include "app/desktop/UiPass.h"

#include <cstddef>

#include "app/desktop/GlShader.h"
#include "engine/ui/UiRect.h"

namespace app::desktop {

namespace {

// Dividing by uRef and stretching to -1..1 puts 0 at the left or bottom edge, half of uRef in the
// middle and uRef at the far edge. The mode travels as a float, and int() truncates, so 0.5 is
// added first: 0.99 still becomes 1.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;   // reference pixels, origin bottom-left
layout(location = 1) in vec3 aUv;    // u, v, page
layout(location = 2) in float aMode;
layout(location = 3) in vec4 aColor;
uniform vec2 uRef;
out vec3 vUv;
flat out int vMode;
out vec4 vColor;
void main() {
    vUv = aUv;
    vMode = int(aMode + 0.5);
    vColor = aColor;
    gl_Position = vec4(aPos / uRef * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each branch outputs colour already multiplied by alpha, as the blend function in draw() expects;
// mode 0 therefore needs premultiplied texels too. Mode 1 puts an edge at alpha 0.5 and softens it
// by the screen-space change: fwidth 0.1 gives w = 0.07, a ramp from 0.43 to 0.57.
const char* kFragment = R"(
in vec3 vUv;
flat in int vMode;
in vec4 vColor;
uniform sampler2DArray uPages;
out vec4 fragColor;
void main() {
    vec4 t = texture(uPages, vUv);
    vec4 c = vec4(vColor.rgb * vColor.a, vColor.a);
    if (vMode == 0) {
        fragColor = t * c;
    } else if (vMode == 1) {
        float w = clamp(fwidth(t.a) * 0.7, 0.01, 0.25);
        fragColor = c * smoothstep(0.5 - w, 0.5 + w, t.a);
    } else {
        fragColor = c * smoothstep(0.22, 0.52, t.a);
    }
}
)";

}  // namespace

UiPass::UiPass(engine::Log& log) {
    program_ = BuildProgram("ui", {kVertex}, {kFragment}, log);
    if (program_) {
        uRef_ = glGetUniformLocation(program_, "uRef");
        uPages_ = glGetUniformLocation(program_, "uPages");
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array object stores the element buffer binding, so this must happen while vao_ is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, mode)));
    glEnableVertexAttribArray(3);
    // GL_TRUE normalises the four bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

void UiPass::upload(const UiBatch& batch) {
    // Bound first because the element buffer binding below would otherwise change whichever vertex
    // array was current.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void UiPass::draw(GLuint pages, size_t first, size_t count) {
    if (!program_ || count == 0) return;
    glUseProgram(program_);
    glUniform2f(uRef_, engine::UiRect::kReferenceWidth, engine::UiRect::kReferenceHeight);
    glUniform1i(uPages_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    // With an element buffer bound, the last argument is a byte offset: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
    glBindVertexArray(0);
}

}  // namespace app::desktop
