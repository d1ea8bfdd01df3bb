#pragma once
// The 3D pass: every MeshItem of a group drawn instanced, one draw per shape,
// lit by the camera's one directional light (plus a sky-and-ground ambient and
// a soft rim so models read against dark panels).
#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/MeshLibrary.h"

namespace engine {
class Log;
}

namespace app::desktop {

class WorldPass {
public:
    explicit WorldPass(engine::Log& log);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // Sets the view for this frame: the camera's (the picture is always 16:9).
    void begin(const engine::Camera* camera);
    void draw(const std::vector<MeshItem>& items);
    bool ok() const { return program_ != 0; }

private:
    GLuint program_ = 0;
    GLuint instances_ = 0;
    GLint uViewProj_ = -1, uLight_ = -1, uEye_ = -1;
    MeshLibrary meshes_;
    float viewProj_[16] = {};
    float light_[3] = {0, -1, 0}, eye_[3] = {};
    std::vector<float> scratch_;
};

}  // namespace app::desktop
