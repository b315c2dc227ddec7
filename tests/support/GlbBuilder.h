#pragma once
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Small glTF 2.0 binaries assembled in code, so a test shows the exact file
// it feeds the loader and can break one field of it.
namespace washtown::testing {

struct GlbBuilder {
    nlohmann::json gltf = {{"asset", {{"version", "2.0"}}}};
    std::string bin;

    // Appends the values to the buffer with a view and an accessor of them; returns the accessor.
    template <class T>
    int Add(const std::vector<T>& values, int componentType, const char* type, std::size_t components) {
        while (bin.size() % 4) bin.push_back('\0');
        const std::size_t offset = bin.size();
        bin.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(T)}});
        gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size() - 1},
                                     {"componentType", componentType},
                                     {"type", type},
                                     {"count", values.size() / components}});
        return static_cast<int>(gltf["accessors"].size() - 1);
    }
    int AddFloats(const std::vector<float>& values, const char* type, std::size_t components) {
        return Add(values, 5126, type, components);
    }

    std::string Bytes() const {
        nlohmann::json document = gltf;
        std::string payload = bin;
        while (payload.size() % 4) payload.push_back('\0');
        if (!document.contains("buffers") && !payload.empty())
            document["buffers"] = nlohmann::json::array({{{"byteLength", payload.size()}}});
        std::string json = document.dump();
        while (json.size() % 4) json.push_back(' ');
        std::string out;
        auto word = [&](std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); };
        const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(json.size()) +
                                    (payload.empty() ? 0 : 8 + static_cast<std::uint32_t>(payload.size()));
        word(0x46546C67);  // "glTF"
        word(2);
        word(total);
        word(static_cast<std::uint32_t>(json.size()));
        word(0x4E4F534A);  // "JSON"
        out += json;
        if (!payload.empty()) {
            word(static_cast<std::uint32_t>(payload.size()));
            word(0x004E4942);  // "BIN\0"
            out += payload;
        }
        return out;
    }

    void Write(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Bytes();
    }

    // A "Root" node with a child "Part" holding one triangle (normals, UVs,
    // colours) in the material "Paint": base colour (0.5, 0.25, 1) linear,
    // metallic 0.75, roughness 0.25. "Part" sits at (1, 2, 3).
    static GlbBuilder Triangle() {
        GlbBuilder b;
        const int position = b.AddFloats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3", 3);
        const int normal = b.AddFloats({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3", 3);
        const int uv = b.AddFloats({0, 0, 1, 0, 0, 1}, "VEC2", 2);
        const int color = b.AddFloats({1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1, 0, 0, 0, 0.5f}, "VEC4", 4);
        const int indices = b.Add(std::vector<std::uint16_t>{0, 1, 2}, 5123, "SCALAR", 1);
        b.gltf["meshes"] = {{{"name", "PartMesh"},
                             {"primitives",
                              {{{"attributes", {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv}, {"COLOR_0", color}}},
                                {"indices", indices},
                                {"material", 0}}}}}};
        b.gltf["materials"] = {{{"name", "Paint"},
                                {"pbrMetallicRoughness",
                                 {{"baseColorFactor", {0.5, 0.25, 1.0, 1.0}}, {"metallicFactor", 0.75}, {"roughnessFactor", 0.25}}}}};
        b.gltf["nodes"] = {{{"name", "Root"}, {"children", {1}}},
                           {{"name", "Part"}, {"mesh", 0}, {"translation", {1.0, 2.0, 3.0}}}};
        b.gltf["scenes"] = {{{"nodes", {0}}}};
        b.gltf["scene"] = 0;
        return b;
    }

    // The triangle skinned to a bone "Bone" under "Root" (all three vertices
    // follow it fully), with two clips: "Walking" slides the bone from x = 0
    // to x = 1 over a second, "Idle" holds it at y = 2.
    static GlbBuilder SkinnedTriangle() {
        GlbBuilder b = Triangle();
        auto& attributes = b.gltf["meshes"][0]["primitives"][0]["attributes"];
        attributes["JOINTS_0"] = b.Add(std::vector<std::uint8_t>(12, 0), 5121, "VEC4", 4);
        attributes["WEIGHTS_0"] = b.AddFloats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", 4);
        b.gltf["nodes"][0]["children"] = {1, 2};
        b.gltf["nodes"][1]["skin"] = 0;
        b.gltf["nodes"].push_back({{"name", "Bone"}});
        const int identity = b.AddFloats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "MAT4", 16);
        b.gltf["skins"] = {{{"joints", {2}}, {"inverseBindMatrices", identity}}};
        const int times = b.AddFloats({0, 1}, "SCALAR", 1);
        const int slide = b.AddFloats({0, 0, 0, 1, 0, 0}, "VEC3", 3);
        const int hold = b.AddFloats({0, 2, 0, 0, 2, 0}, "VEC3", 3);
        auto clip = [&](const char* name, int values) {
            return nlohmann::json{{"name", name},
                                  {"samplers", {{{"input", times}, {"output", values}, {"interpolation", "LINEAR"}}}},
                                  {"channels", {{{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}}}}};
        };
        b.gltf["animations"] = {clip("Walking", slide), clip("Idle", hold)};
        return b;
    }
};

}  // namespace washtown::testing
