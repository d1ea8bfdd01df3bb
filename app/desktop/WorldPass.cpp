#include "app/desktop/WorldPass.h"

#include <algorithm>

#include "app/desktop/GlShader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace app::desktop {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aCap;
layout(location = 3) in vec4 iX;     // world rotation column x, position x in w
layout(location = 4) in vec4 iY;
layout(location = 5) in vec4 iZ;
layout(location = 6) in vec4 iSize;  // size in world units; w = 1 for a capsule
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec3 s = max(iSize.xyz, vec3(1e-4));
    vec3 p;
    vec3 n;
    if (iSize.w > 0.5) {
        // Round caps of radius r at both ends, the straight part in between.
        float r = 0.5 * min(s.x, s.z);
        float straight = max(0.0, 0.5 * s.y - r);
        p = vec3(aPos.x * s.x, aCap * straight + aPos.y * 2.0 * r, aPos.z * s.z);
        n = aNormal / vec3(s.x, 2.0 * r, s.z);
    } else {
        p = aPos * s;
        n = aNormal / s;
    }
    mat3 R = mat3(iX.xyz, iY.xyz, iZ.xyz);
    vWorld = R * p + vec3(iX.w, iY.w, iZ.w);
    vNormal = R * n;
    vColor = iColor;
    gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uLight;  // direction the light travels, world space
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    if (dot(n, v) < 0.0) n = -n;  // inside faces of open shapes
    vec3 l = normalize(-uLight);
    float diffuse = max(dot(n, l), 0.0);
    vec3 ambient = mix(vec3(0.16, 0.14, 0.13), vec3(0.34, 0.35, 0.40), 0.5 + 0.5 * n.y);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), 32.0) * 0.25;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.22;
    vec3 rgb = vColor.rgb * (ambient + diffuse * vec3(1.0, 0.95, 0.87) * 0.85) + specular + rim * vec3(1.0, 0.82, 0.45);
    fragColor = vec4(rgb * vColor.a, vColor.a);
}
)";

constexpr int kFloatsPerInstance = 20;

}  // namespace

WorldPass::WorldPass(engine::Log& log) {
    program_ = BuildProgram("world", kVertex, kFragment, log);
    if (program_) {
        uViewProj_ = glGetUniformLocation(program_, "uViewProj");
        uLight_ = glGetUniformLocation(program_, "uLight");
        uEye_ = glGetUniformLocation(program_, "uEye");
    }
    glGenBuffers(1, &instances_);
}

WorldPass::~WorldPass() {
    glDeleteBuffers(1, &instances_);
    if (program_) glDeleteProgram(program_);
}

void WorldPass::begin(const engine::Camera* camera) {
    // The engine's own view and projection, so that what is drawn and what
    // Camera::worldToScreen says agree exactly.
    engine::Mat4 vp;
    engine::Vec3 pos{0, 1, -5}, lightDir{-0.4f, -1.0f, 0.6f};
    if (camera) {
        vp = camera->viewProjection();
        pos = camera->gameObject().transform().worldPosition();
        lightDir = camera->lightDirection;
    } else {
        engine::Camera fallback;  // a default camera standing back from the origin
        vp = engine::PerspectiveMatrix(fallback.fieldOfViewDegrees, engine::Camera::kAspect, fallback.nearPlane,
                                       fallback.farPlane) *
             engine::ViewMatrix(pos, engine::Quat::identity());
    }
    std::copy(vp.m, vp.m + 16, viewProj_);
    light_[0] = lightDir.x, light_[1] = lightDir.y, light_[2] = lightDir.z;
    eye_[0] = pos.x, eye_[1] = pos.y, eye_[2] = pos.z;
}

void WorldPass::draw(const std::vector<MeshItem>& items) {
    if (!program_ || items.empty()) return;
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj_);
    glUniform3fv(uLight_, 1, light_);
    glUniform3fv(uEye_, 1, eye_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);

    // Instances grouped by shape, all in one buffer.
    int counts[MeshLibrary::kShapes] = {};
    for (const MeshItem& m : items) ++counts[static_cast<int>(m.shape)];
    int starts[MeshLibrary::kShapes] = {};
    for (int i = 1; i < MeshLibrary::kShapes; ++i) starts[i] = starts[i - 1] + counts[i - 1];
    scratch_.assign(items.size() * kFloatsPerInstance, 0.0f);
    int fill[MeshLibrary::kShapes] = {};
    for (const MeshItem& m : items) {
        int shape = static_cast<int>(m.shape);
        float* f = &scratch_[static_cast<size_t>(starts[shape] + fill[shape]++) * kFloatsPerInstance];
        const float v[kFloatsPerInstance] = {
            m.axisX.x, m.axisX.y, m.axisX.z, m.position.x, m.axisY.x, m.axisY.y, m.axisY.z, m.position.y,
            m.axisZ.x, m.axisZ.y, m.axisZ.z, m.position.z, m.size.x,  m.size.y,  m.size.z,
            m.shape == engine::MeshRenderer::Shape::Capsule ? 1.0f : 0.0f,
            m.color.r, m.color.g, m.color.b, m.color.a};
        std::copy(v, v + kFloatsPerInstance, f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
    for (int shape = 0; shape < MeshLibrary::kShapes; ++shape) {
        if (!counts[shape]) continue;
        const GpuMesh& mesh = meshes_.mesh(static_cast<engine::MeshRenderer::Shape>(shape));
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        for (int a = 0; a < 5; ++a) {
            size_t offset = (static_cast<size_t>(starts[shape]) * kFloatsPerInstance + static_cast<size_t>(a) * 4) * sizeof(float);
            glEnableVertexAttribArray(3 + a);
            glVertexAttribPointer(3 + a, 4, GL_FLOAT, GL_FALSE, kFloatsPerInstance * sizeof(float),
                                  reinterpret_cast<void*>(offset));
            glVertexAttribDivisor(3 + a, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, counts[shape]);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace app::desktop
