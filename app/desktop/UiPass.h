#pragma once
// The UI pass: uploads a frame's UiBatch once and draws index ranges of it
// (one range per UI layer), blended premultiplied over what is there.
#include "app/desktop/GlApi.h"

#include "app/desktop/UiBatch.h"

namespace engine {
class Log;
}

namespace app::desktop {

class UiPass {
public:
    explicit UiPass(engine::Log& log);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void upload(const UiBatch& batch);
    // Draws indices [first, first + count) of the uploaded batch.
    void draw(GLuint pages, size_t first, size_t count);
    bool ok() const { return program_ != 0; }

private:
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLint uRef_ = -1, uPages_ = -1;
};

}  // namespace app::desktop
