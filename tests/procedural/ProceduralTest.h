#pragma once

#include "engine/core/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "procedural/Register.h"
#include "support/EngineTest.h"

namespace Testing {

class ProceduralTest : public EngineTest {
protected:
    using Triangle = std::array<Engine::Vec3, 3>;

    ProceduralTest() : EngineTest({Kestrune::Procedural::Register}) {}

    /// Loads a scene of one object, "Subject", with these components.
    template <class T>
    T& LoadSubject(std::string_view components) {
        LoadObjects(fmt::format(R"([{{"name": "Subject", "components": {{{}}}}}])", components));
        return Get<T>("Subject");
    }

    /// Of that submesh of every mesh on and below the subject, in the world.
    static std::vector<Triangle> Triangles(int submesh = 0) {
        std::vector<Triangle> triangles;
        for (const auto& renderer : Object("Subject").GetComponentsInChildren<Engine::MeshRenderer>()) {
            const Engine::Mesh& mesh = *renderer->GetMesh();
            const std::vector<int>& indices = mesh.Triangles(submesh);
            const auto corner = [&](std::size_t i) {
                return renderer->GetTransform().TransformPoint(mesh.Vertices()[indices[i]]);
            };
            for (std::size_t i = 0; i < indices.size(); i += 3)
                triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
        return triangles;
    }

    /// What a closed surface encloses; negative when it faces inward.
    static float Volume(const std::vector<Triangle>& triangles) {
        double volume = 0.0;
        for (const auto& [a, b, c] : triangles) volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        return static_cast<float>(volume);
    }
};

}  // namespace Testing
