// glTF 2.0 binaries through tinygltf. tinygltf parses the JSON and the chunk
// layout; every index and byte range it hands back is checked here before
// use, because it does not check them itself.
//
// glTF is right-handed and our world is left-handed (+X right, +Z forward),
// so the loader mirrors x: positions, normals and translations negate x,
// rotations negate their y and z parts, and triangles turn round to stay
// counter-clockwise seen from outside.
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "platform/assets/Model.h"
#include "platform/assets/TextureLoader.h"

namespace wt {
namespace {

// glTF colours are linear; our shading works on sRGB-encoded values.
float LinearToSrgb(float linear) {
    // Clamping comes first because the curve is meant for 0 to 1; a linear 0.5 becomes about
    // 0.735, and 3.0 becomes 1.
    const float c = std::clamp(linear, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

glm::vec4 LinearToSrgb(const glm::vec4& linear) {
    // Alpha is coverage rather than colour, so it passes through uncurved.
    return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

glm::vec3 Mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z but not about x: 90 degrees about y becomes -90 degrees
// about y.
glm::quat Mirrored(const glm::quat& q) { return {q.w, q.x, -q.y, -q.z}; }
glm::mat4 Mirrored(const glm::mat4& m) {
    // The flip is its own inverse, so m is applied in file space between two flips: a mirrored
    // matrix times a mirrored point equals the mirrored result. Entries in the first row or first
    // column change sign, except the corner they share, which is negated twice.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
    return flip * m * flip;
}

void MirrorMesh(Mesh& mesh) {
    for (glm::vec3& p : mesh.positions) p = Mirrored(p);
    for (glm::vec3& n : mesh.normals) n = Mirrored(n);
    // Triangle (0, 1, 2) becomes (0, 2, 1). The mirror alone would turn every face inside out.
    // CheckShape has already made sure that the count is a multiple of three.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
}

// Images are decoded by our own texture decoder, the same one PNG assets use.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    std::string reason;
    auto texture = DecodeTexture("image " + std::to_string(index),
                                 std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)),
                                 reason);
    if (!texture) {
        // Appended rather than assigned, because tinygltf gathers messages from several steps in
        // one string.
        if (error) *error += "image " + std::to_string(index) + ": " + reason;
        return false;
    }
    image->width = texture->width;
    image->height = texture->height;
    // Four 8-bit channels are the layout ReadTexture relies on when it compares the byte count
    // with width * height * 4.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image.assign(texture->texels.begin(), texture->texels.end());
    return true;
}

// A .glb carries its buffers inside; files beside it are never opened, so a
// model cannot reach outside the assets folder.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& file, void*) {
    if (error) *error += "refers to the outside file '" + file + "'; a model keeps its data inside";
    return false;
}
bool AnyFile(const std::string&, void*) { return true; }  // so the refusal above is what gets reported
// Leaves the path as it is, so the refusal quotes it without expansion.
std::string SamePath(const std::string& path, void*) { return path; }
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Builds a Model from what tinygltf parsed. Errors travel through error_ rather than return
// values: the first Fail sets it, the loops in Build stop on ok(), and a reader that fails may
// return a half-filled result, because Build then drops the whole model.
class Parser {
public:
    // Both arguments are kept by reference and must outlive the parser.
    Parser(const tinygltf::Model& gltf, const std::string& path) : gltf_(gltf), path_(path) {}

    // The order of the stages matters. ReadNode copies from meshes_, so meshes come first;
    // LinkNodes, ReadSkin and ReadClip check indices against the finished node list;
    // CheckSkinnedMeshes looks up each node's skin in model.skins, so it follows the skins.
    std::shared_ptr<Model> Build(std::string& error) {
        auto model = std::make_shared<Model>();
        model->path = path_;
        for (std::size_t i = 0; i < gltf_.materials.size() && ok(); ++i)
            model->materials.push_back(ReadMaterial(static_cast<int>(i)));
        for (std::size_t i = 0; i < gltf_.meshes.size() && ok(); ++i) meshes_.push_back(ReadMesh(static_cast<int>(i)));
        for (std::size_t i = 0; i < gltf_.nodes.size() && ok(); ++i)
            model->nodes.push_back(ReadNode(static_cast<int>(i)));
        if (ok()) LinkNodes(*model);
        for (std::size_t i = 0; i < gltf_.skins.size() && ok(); ++i) model->skins.push_back(ReadSkin(*model, static_cast<int>(i)));
        if (ok()) CheckSkinnedMeshes(*model);
        for (std::size_t i = 0; i < gltf_.animations.size() && ok(); ++i)
            model->clips.push_back(ReadClip(*model, static_cast<int>(i)));
        if (!ok()) {
            error = path_ + ": " + error_;
            return nullptr;
        }
        return model;
    }

private:
    // An empty reason means success, so a Fail with an empty string would go unnoticed.
    bool ok() const { return error_.empty(); }
    void Fail(const std::string& reason) {
        // Keeps the first reason, since later ones are often only consequences of it.
        if (ok()) error_ = reason;
    }

    // An accessor's elements in their buffer.
    struct View {
        // Borrowed from the buffers of gltf_, not owned.
        const unsigned char* data = nullptr;
        // Bytes from the start of one element to the start of the next; more than the element's
        // own size when attributes are interleaved.
        std::size_t stride = 0;
        std::size_t count = 0;
        int components = 0;
        // One of the TINYGLTF_COMPONENT_TYPE values; it decides which C++ type the bytes are read
        // as.
        int componentType = 0;
        bool normalized = false;
    };

    // The accessor's bytes after checking that every element lies inside its buffer.
    bool Access(int index, const std::string& what, View& view) {
        // Negative indices are refused before the cast to size_t, which would turn them into huge
        // numbers. The same pattern guards the buffer view and the buffer below.
        if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size())
            return Fail(what + ": accessor " + std::to_string(index) + " does not exist"), false;
        const tinygltf::Accessor& accessor = gltf_.accessors[static_cast<std::size_t>(index)];
        // A sparse accessor overlays replacement values on its base data, which View cannot
        // express with one pointer and one stride.
        if (accessor.sparse.isSparse) return Fail(what + ": sparse accessors are not supported"), false;
        if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= gltf_.bufferViews.size())
            return Fail(what + ": buffer view " + std::to_string(accessor.bufferView) + " does not exist"), false;
        const tinygltf::BufferView& bufferView = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (bufferView.buffer < 0 || static_cast<std::size_t>(bufferView.buffer) >= gltf_.buffers.size())
            return Fail(what + ": buffer " + std::to_string(bufferView.buffer) + " is missing"), false;
        const std::vector<unsigned char>& buffer = gltf_.buffers[static_cast<std::size_t>(bufferView.buffer)].data;
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        // tinygltf answers -1 for a type it does not know, so this test has to precede the casts
        // to size_t below.
        if (componentSize <= 0 || components <= 0 || components > 16)
            return Fail(what + ": unknown component or element type"), false;
        const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
        // A byteStride of zero means tightly packed, so three floats step by 12 bytes.
        const std::size_t stride = bufferView.byteStride ? bufferView.byteStride : elementSize;
        // Must pass before the pointer is formed, because the readers that use the View do no
        // bounds checks of their own.
        if (!Fits(bufferView, accessor, buffer.size(), elementSize, stride))
            return Fail(what + ": accessor " + std::to_string(index) + " reaches past its buffer"), false;
        // The two offsets add up: the view's is counted from the start of the buffer, the
        // accessor's from the start of the view.
        view = {buffer.data() + bufferView.byteOffset + accessor.byteOffset, stride, accessor.count, components, accessor.componentType, accessor.normalized};
        return true;
    }

    // Every element inside the view and the view inside the buffer, without overflow.
    static bool Fits(const tinygltf::BufferView& view, const tinygltf::Accessor& accessor, std::size_t bufferSize,
                     std::size_t elementSize, std::size_t stride) {
        // Each subtraction follows the comparison that keeps it from going below zero and
        // wrapping. Requiring stride >= elementSize also rules out a division by zero below, since
        // Access passes a positive elementSize.
        if (view.byteOffset > bufferSize || view.byteLength > bufferSize - view.byteOffset || stride < elementSize)
            return false;
        // Zero elements need their own case, because count - 1 would wrap to the largest size_t.
        if (accessor.count == 0) return accessor.byteOffset <= view.byteLength;
        if (accessor.byteOffset > view.byteLength || elementSize > view.byteLength - accessor.byteOffset) return false;
        // With byteLength 100, byteOffset 4, elements of 12 and a stride of 16, (100 - 4 - 12) /
        // 16 is 5, so up to 6 elements fit: the sixth covers bytes 84 to 95. Dividing avoids the
        // overflow that count * stride could cause.
        return accessor.count - 1 <= (view.byteLength - accessor.byteOffset - elementSize) / stride;
    }

    template <class T>
    static T Raw(const View& view, std::size_t element, int component) {
        T sample;
        // Copied with memcpy because an element may start at an address not aligned for T. The
        // caller keeps element below count and component below components, the range Access
        // checked.
        std::memcpy(&sample, view.data + element * view.stride + static_cast<std::size_t>(component) * sizeof(T), sizeof(T));
        return sample;
    }

    template <class T>
    static float Scaled(const View& view, std::size_t element, int component) {
        const float sample = static_cast<float>(Raw<T>(view, element, component));
        // Integers not marked as normalised keep their plain value, so a byte of 200 reads as
        // 200.0.
        if (!view.normalized) return sample;
        // An unsigned byte of 255 becomes 1. A signed byte of -128 gives -128 / 127, slightly
        // below -1, which the max pulls back to -1.
        return std::max(sample / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
    }

    // One component as a float; normalised integers scale to 0..1 or -1..1.
    static float Component(const View& view, std::size_t element, int component) {
        switch (view.componentType) {
            // Floats are taken as they are, whatever the normalised flag says.
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Raw<float>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scaled<std::uint8_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Scaled<std::int8_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scaled<std::uint16_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Scaled<std::int16_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Scaled<std::uint32_t>(view, element, component);
            default: return 0.0f;
        }
    }

    static std::uint32_t Integer(const View& view, std::size_t element, int component) {
        switch (view.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Raw<std::uint8_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Raw<std::uint16_t>(view, element, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Raw<std::uint32_t>(view, element, component);
            // Types that are not unsigned give the largest value instead of a plausible index.
            // ReadIndices refuses them beforehand; in ReadJoints the cast to 16 bits makes it
            // 65535, which CheckSkinnedMeshes rejects on a node whose skin has no more than 65535
            // joints.
            default: return std::numeric_limits<std::uint32_t>::max();
        }
    }

    // An attribute of `components` floats a vertex (vec2, vec3, vec4 as glm types).
    template <class Vec>
    bool ReadVectors(int accessor, const std::string& what, std::vector<Vec>& out, int minComponents = Vec::length()) {
        // On failure out is left untouched and error_ holds the reason, so callers may either stop
        // at once or look at ok() later.
        View view;
        if (!Access(accessor, what, view)) return false;
        // By default the count has to match Vec exactly; a caller that passes a smaller minimum
        // accepts shorter elements too, as COLOR_0 does with 3.
        if (view.components < minComponents || view.components > Vec::length())
            return Fail(what + ": expected " + std::to_string(Vec::length()) + " components, found " +
                        std::to_string(view.components)),
                   false;
        // Components the file leaves out stay 1, so a colour stored as three components gets an
        // alpha of 1.
        out.assign(view.count, Vec(1.0f));
        for (std::size_t i = 0; i < view.count; ++i)
            for (int c = 0; c < view.components; ++c) out[i][c] = Component(view, i, c);
        return true;
    }

    bool ReadIndices(int accessor, const std::string& what, std::vector<std::uint32_t>& out) {
        View view;
        if (!Access(accessor, what, view)) return false;
        const bool unsignedInteger = view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                     view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                     view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        // Floats and signed integers are refused here, so Integer never meets a type it cannot
        // read. Bytes and shorts are widened to 32 bits.
        if (view.components != 1 || !unsignedInteger) return Fail(what + ": indices must be unsigned integer scalars"), false;
        out.resize(view.count);
        for (std::size_t i = 0; i < view.count; ++i) out[i] = Integer(view, i, 0);
        return true;
    }

    bool ReadJoints(int accessor, const std::string& what, std::vector<glm::u16vec4>& out) {
        View view;
        if (!Access(accessor, what, view)) return false;
        // Floats are not joint numbers, and 32-bit ones might not fit the 16 bits kept per joint.
        // Whether a joint exists is settled later by CheckSkinnedMeshes, since a mesh alone does
        // not know its skin.
        if (view.components != 4 || view.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ||
            view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            return Fail(what + ": joints must be four unsigned bytes or shorts"), false;
        out.resize(view.count);
        for (std::size_t i = 0; i < view.count; ++i)
            for (int c = 0; c < 4; ++c) out[i][c] = static_cast<std::uint16_t>(Integer(view, i, c));
        return true;
    }

    ModelSkin ReadSkin(const Model& model, int index) {
        const tinygltf::Skin& source = gltf_.skins[static_cast<std::size_t>(index)];
        const std::string what = "skin " + std::to_string(index);
        ModelSkin skin;
        for (int joint : source.joints) {
            // A joint is a node index, and ReadNode has filled model.nodes by now in the file's
            // order, so the number can be kept unchanged.
            if (joint < 0 || static_cast<std::size_t>(joint) >= model.nodes.size()) {
                Fail(what + ": joint " + std::to_string(joint) + " is not a node");
                return skin;
            }
            skin.joints.push_back(joint);
        }
        if (source.inverseBindMatrices >= 0) {
            View view;
            if (!Access(source.inverseBindMatrices, what + " inverseBindMatrices", view)) return skin;
            // Matrix i belongs to joint i, so the two lists have to be equally long.
            if (view.components != 16 || view.count != skin.joints.size() || view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
                return Fail(what + ": expected one float 4x4 matrix per joint"), skin;
            for (std::size_t i = 0; i < view.count; ++i) {
                glm::mat4 m;
                // glTF and glm both store matrices column by column, so the 16 floats copy
                // straight across without a transpose.
                for (int c = 0; c < 16; ++c) glm::value_ptr(m)[c] = Component(view, i, c);
                // The vertices were mirrored by MirrorMesh, so the matrices that act on them have
                // to be mirrored as well.
                skin.inverseBindMatrices.push_back(Mirrored(m));
            }
        } else {
            // A skin without matrices uses the identity for each joint, which keeps both lists the
            // same length.
            skin.inverseBindMatrices.assign(skin.joints.size(), glm::mat4(1.0f));
        }
        return skin;
    }

    // Every joint a vertex names exists in its node's skin.
    void CheckSkinnedMeshes(const Model& model) {
        // Checked per node rather than per mesh, because two nodes may draw the same mesh with
        // different skins. ReadNode has already verified the skin index.
        for (const ModelNode& node : model.nodes) {
            if (node.skin < 0) continue;
            const std::size_t joints = model.skins[static_cast<std::size_t>(node.skin)].joints.size();
            // The upper limit is tested before the vertices, so a skin that is too large is
            // reported as such.
            if (joints > kMaxSkinJoints)
                return Fail("skin " + std::to_string(node.skin) + " has " + std::to_string(joints) + " joints, at most " +
                            std::to_string(kMaxSkinJoints) + " are drawn");
            // The mesh pointers are not null here: ReadPrimitive returns null only after a Fail,
            // and then Build does not make this call.
            for (const ModelPrimitive& primitive : node.primitives)
                for (const glm::u16vec4& v : primitive.mesh->joints)
                    for (int c = 0; c < 4; ++c)
                        if (v[c] >= joints)
                            return Fail("node '" + node.name + "': a vertex names joint " + std::to_string(v[c]) +
                                        " of a skin with " + std::to_string(joints));
        }
    }

    AnimationClip ReadClip(const Model& model, int index) {
        const tinygltf::Animation& source = gltf_.animations[static_cast<std::size_t>(index)];
        AnimationClip clip;
        // Unnamed clips are numbered by their place in the file, so the third one is "Clip 2".
        clip.name = source.name.empty() ? "Clip " + std::to_string(index) : source.name;
        const std::string what = "animation '" + clip.name + "'";
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            if (channel.target_path == "weights") continue;  // morph targets: not used
            if (channel.target_node < 0 || static_cast<std::size_t>(channel.target_node) >= model.nodes.size() ||
                channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= source.samplers.size()) {
                Fail(what + ": a channel names a node or sampler that does not exist");
                break;
            }
            const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<std::size_t>(channel.sampler)];
            AnimationChannel out;
            // A channel finds its node by name, so it needs the name ReadNode settled on,
            // including the "Node N" given to unnamed nodes.
            out.node = model.nodes[static_cast<std::size_t>(channel.target_node)].name;
            out.property = channel.target_path == "rotation" ? AnimationChannel::Property::Rotation
                           : channel.target_path == "scale" ? AnimationChannel::Property::Scale
                                                            : AnimationChannel::Property::Translation;
            // Cubic keys carry two tangents beside each value, three entries a key, which would
            // not pair one to one with the times.
            if (sampler.interpolation == "CUBICSPLINE") {
                Fail(what + ": cubic spline keys are not supported; export linear or step keys");
                break;
            }
            // Interpolations other than STEP are played as linear.
            out.step = sampler.interpolation == "STEP";
            // One-component vectors make ReadVectors insist on a scalar accessor for the times.
            std::vector<glm::vec1> times;
            if (!ReadVectors(sampler.input, what + " times", times)) break;
            if (out.property == AnimationChannel::Property::Rotation) {
                if (!ReadVectors(sampler.output, what + " rotations", out.values)) break;
            } else {
                std::vector<glm::vec3> values;
                if (!ReadVectors(sampler.output, what + " values", values)) break;
                // Pads to vec4 so that the three properties share one value type; only rotations
                // use the fourth component.
                for (const glm::vec3& v : values) out.values.emplace_back(v, 0.0f);
            }
            // Sample pairs key k with value k, and the duration below takes the last time, so
            // equal counts and at least one key are required.
            if (out.values.size() != times.size() || times.empty()) {
                Fail(what + ": keys and values differ in count");
                break;
            }
            for (std::size_t k = 0; k < times.size(); ++k) {
                out.times.push_back(times[k].x);
                // Sample searches the times by bisection, which needs them sorted. Equal
                // neighbours are allowed: upper_bound steps past the whole run.
                if (k > 0 && times[k].x < times[k - 1].x) Fail(what + ": key times go backwards");
            }
            // Keys are mirrored like the nodes they drive: a translation of (2, 1, 0) becomes (-2,
            // 1, 0). Scale has no handedness and stays as it is.
            for (glm::vec4& v : out.values)
                v = out.property == AnimationChannel::Property::Rotation ? AsVec4(Mirrored(AsQuat(v)))
                    : out.property == AnimationChannel::Property::Translation ? glm::vec4(Mirrored(glm::vec3(v)), 0.0f)
                                                                               : v;
            // The longest channel sets the length: channels ending at 1.0 and 2.5 seconds give
            // 2.5, and Sample holds the shorter one at its last key.
            clip.duration = std::max(clip.duration, out.times.back());
            clip.channels.push_back(std::move(out));
        }
        return clip;
    }

    int Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        auto it = primitive.attributes.find(name);
        // Absence is -2 rather than -1, so that a bad index such as -1 written in the file still
        // goes to Access and is reported instead of being taken for a missing attribute.
        return it == primitive.attributes.end() ? -2 : it->second;
    }

    std::shared_ptr<Mesh> ReadPrimitive(const tinygltf::Mesh& source, std::size_t index) {
        const tinygltf::Primitive& primitive = source.primitives[index];
        const std::string what = "mesh '" + source.name + "' primitive " + std::to_string(index);
        auto mesh = std::make_shared<Mesh>();
        // The first primitive has no suffix: "car.glb#Body", then "car.glb#Body/1".
        mesh->name = path_ + "#" + source.name + (index ? "/" + std::to_string(index) : "");
        // tinygltf uses -1 for a mode that was not set, and glTF's default is triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
            return Fail(what + ": only triangle lists are supported, found mode " + std::to_string(primitive.mode)),
                   nullptr;
        const int position = Attribute(primitive, "POSITION");
        if (position == -2) return Fail(what + ": has no POSITION"), nullptr;
        // The results of this and the following reads are ignored on purpose: a failure stays in
        // error_, and one test of ok() after the last read covers them all.
        ReadVectors(position, what + " POSITION", mesh->positions);
        if (const int normal = Attribute(primitive, "NORMAL"); normal != -2)
            ReadVectors(normal, what + " NORMAL", mesh->normals);
        if (const int uv = Attribute(primitive, "TEXCOORD_0"); uv != -2) ReadVectors(uv, what + " TEXCOORD_0", mesh->uvs);
        if (const int color = Attribute(primitive, "COLOR_0"); color != -2) {
            ReadVectors(color, what + " COLOR_0", mesh->colors, 3);
            // Converted here so that vertex colours are in the same encoding as the material
            // colour from ReadMaterial.
            for (glm::vec4& c : mesh->colors) c = LinearToSrgb(c);
        }
        if (const int joints = Attribute(primitive, "JOINTS_0"); joints != -2) ReadJoints(joints, what + " JOINTS_0", mesh->joints);
        if (const int weights = Attribute(primitive, "WEIGHTS_0"); weights != -2)
            ReadVectors(weights, what + " WEIGHTS_0", mesh->weights);
        if (primitive.indices >= 0) {
            ReadIndices(primitive.indices, what + " indices", mesh->indices);
        } else {
            // Without indices the vertices are used in order, so six positions become indices 0 to
            // 5, two triangles.
            mesh->indices.resize(mesh->positions.size());
            for (std::size_t i = 0; i < mesh->indices.size(); ++i) mesh->indices[i] = static_cast<std::uint32_t>(i);
        }
        if (!ok()) return nullptr;
        // Runs before MirrorMesh, so normals it fills in are computed in the file's space and then
        // mirrored along with the positions.
        CheckShape(*mesh, what);
        if (!ok()) return nullptr;
        MirrorMesh(*mesh);
        return mesh;
    }

    void CheckShape(Mesh& mesh, const std::string& what) {
        const std::size_t vertices = mesh.positions.size();
        // An empty list means that the attribute is absent, which is allowed; one that is present
        // needs an entry for each vertex.
        if (!mesh.normals.empty() && mesh.normals.size() != vertices) Fail(what + ": NORMAL and POSITION differ in count");
        if (!mesh.uvs.empty() && mesh.uvs.size() != vertices) Fail(what + ": TEXCOORD_0 and POSITION differ in count");
        if (!mesh.colors.empty() && mesh.colors.size() != vertices) Fail(what + ": COLOR_0 and POSITION differ in count");
        // Joints and weights are only useful together, so one without the other fails as a
        // difference in count.
        if (mesh.joints.size() != mesh.weights.size() || (!mesh.joints.empty() && mesh.joints.size() != vertices))
            Fail(what + ": JOINTS_0, WEIGHTS_0 and POSITION differ in count");
        if (mesh.indices.size() % 3 != 0) Fail(what + ": indices are not whole triangles");
        // ComputeNormals uses these indices on positions and normals without checking them, so
        // each has to be proved in range first.
        for (std::uint32_t i : mesh.indices)
            if (i >= vertices) {
                Fail(what + ": index " + std::to_string(i) + " is past the last vertex (" + std::to_string(vertices) + ")");
                // One bad index is enough; later ones would not change the message kept by Fail.
                break;
            }
        if (ok() && mesh.normals.empty()) ComputeNormals(mesh);
    }

    // Area-weighted vertex normals for files that leave them out.
    static void ComputeNormals(Mesh& mesh) {
        mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f));
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            // The cross product is twice the triangle's area long, and adding it before
            // normalising gives the weighting: corners (0,0,0), (2,0,0), (0,1,0) have area 1 and
            // add (0,0,2) to each corner.
            const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            for (std::uint32_t v : {a, b, c}) mesh.normals[v] += n;
        }
        // A vertex that no triangle uses, or whose triangles have no area, sums to zero, and
        // normalising that would divide by zero; it points up instead.
        for (glm::vec3& n : mesh.normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    }

    std::vector<ModelPrimitive> ReadMesh(int index) {
        const tinygltf::Mesh& source = gltf_.meshes[static_cast<std::size_t>(index)];
        std::vector<ModelPrimitive> primitives;
        for (std::size_t p = 0; p < source.primitives.size() && ok(); ++p) {
            const int material = source.primitives[p].material;
            // -1 means that the primitive has no material, and it is passed on as -1.
            if (material < -1 || material >= static_cast<int>(gltf_.materials.size()))
                Fail("mesh '" + source.name + "' primitive " + std::to_string(p) + ": material " + std::to_string(material) +
                     " does not exist");
            // After a failure the pointer stored here may be null; that does no harm because the
            // loop ends and Build returns no model.
            primitives.push_back({ReadPrimitive(source, p), material});
        }
        return primitives;
    }

    std::shared_ptr<Texture> ReadTexture(int index, const std::string& what) {
        if (index < 0 || static_cast<std::size_t>(index) >= gltf_.textures.size())
            return Fail(what + ": texture " + std::to_string(index) + " does not exist"), nullptr;
        // A texture only refers to an image, so there are two indices to check before reaching any
        // pixels.
        const int source = gltf_.textures[static_cast<std::size_t>(index)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= gltf_.images.size())
            return Fail(what + ": texture " + std::to_string(index) + " has no image"), nullptr;
        const tinygltf::Image& image = gltf_.images[static_cast<std::size_t>(source)];
        // The sides are widened before multiplying, so large ones do not overflow int. A 2 x 2
        // image has to hold exactly 16 bytes.
        if (image.width <= 0 || image.height <= 0 ||
            image.image.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
            return Fail(what + ": image " + std::to_string(source) + " could not be decoded"), nullptr;
        // Filled from the decoded pixels at once, not zeroed first.
        auto texture = std::make_shared<Texture>();
        // The pixels are copied on each call, so two materials that name the same texture get a
        // Texture each.
        texture->width = image.width;
        texture->height = image.height;
        texture->texels.assign(image.image.begin(), image.image.end());
        texture->name = path_ + "#" + (image.name.empty() ? "image " + std::to_string(source) : image.name);
        return texture;
    }

    std::shared_ptr<Material> ReadMaterial(int index) {
        const tinygltf::Material& source = gltf_.materials[static_cast<std::size_t>(index)];
        const auto& pbr = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->name = path_ + "#" + source.name;
        // Starts as opaque white, so components missing from the factor list stay 1.
        glm::vec4 base(1.0f);
        for (std::size_t c = 0; c < 4 && c < pbr.baseColorFactor.size(); ++c)
            base[static_cast<int>(c)] = static_cast<float>(pbr.baseColorFactor[c]);
        material->colors["_Color"] = LinearToSrgb(base);
        material->floats["_Metallic"] = std::clamp(static_cast<float>(pbr.metallicFactor), 0.0f, 1.0f);
        // Gloss is the opposite of roughness: 0.3 rough gives 0.7.
        material->floats["_Gloss"] = 1.0f - std::clamp(static_cast<float>(pbr.roughnessFactor), 0.0f, 1.0f);
        // A negative index means no texture. The pixels need no LinearToSrgb, because glTF stores
        // base colour images sRGB-encoded already.
        if (pbr.baseColorTexture.index >= 0)
            material->textures["_TextureSample1"] = ReadTexture(pbr.baseColorTexture.index, "material '" + source.name + "'");
        return material;
    }

    ModelNode ReadNode(int index) {
        const tinygltf::Node& source = gltf_.nodes[static_cast<std::size_t>(index)];
        ModelNode node;
        node.name = source.name.empty() ? "Node " + std::to_string(index) : source.name;
        // A node gives either a whole matrix or separate parts. The matrix is split into the same
        // three parts, since those are what an animation channel replaces; skew and perspective
        // are dropped.
        if (source.matrix.size() == 16) {
            glm::mat4 matrix;
            for (int i = 0; i < 16; ++i) glm::value_ptr(matrix)[i] = static_cast<float>(source.matrix[static_cast<std::size_t>(i)]);
            glm::vec3 skew;
            glm::vec4 perspective;
            glm::decompose(matrix, node.scale, node.rotation, node.translation, skew, perspective);
        } else {
            // Parts the file leaves out arrive as empty lists, and the node keeps its defaults.
            for (std::size_t c = 0; c < 3 && c < source.translation.size(); ++c)
                node.translation[static_cast<int>(c)] = static_cast<float>(source.translation[c]);
            // glTF writes quaternions as x, y, z, w while glm's constructor takes w first, hence
            // element 3 in front. Normalising removes rounding left by the exporter.
            if (source.rotation.size() == 4)
                node.rotation = glm::normalize(glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                                         static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
            for (std::size_t c = 0; c < 3 && c < source.scale.size(); ++c)
                node.scale[static_cast<int>(c)] = static_cast<float>(source.scale[c]);
        }
        // -1 means that the node has no skin. Skins are read after nodes, so the check uses the
        // file's own count.
        if (source.skin < -1 || source.skin >= static_cast<int>(gltf_.skins.size())) Fail("node '" + node.name + "': skin " + std::to_string(source.skin) + " does not exist");
        node.skin = source.skin;
        // Both branches above leave values in file space, so the mirror is applied once here.
        // Scale is unaffected, since flipping x on both sides of a diagonal matrix cancels out.
        node.translation = Mirrored(node.translation);
        node.rotation = Mirrored(node.rotation);
        if (source.mesh >= 0) {
            if (static_cast<std::size_t>(source.mesh) >= meshes_.size())
                Fail("node '" + node.name + "': mesh " + std::to_string(source.mesh) + " does not exist");
            else node.primitives = meshes_[static_cast<std::size_t>(source.mesh)];
        }
        return node;
    }

    // Parents from the children lists; each node may have one parent and no cycle.
    void LinkNodes(Model& model) {
        const int count = static_cast<int>(model.nodes.size());
        for (int i = 0; i < count && ok(); ++i)
            for (int child : gltf_.nodes[static_cast<std::size_t>(i)].children) {
                if (child < 0 || child >= count || child == i) {
                    Fail("node '" + model.nodes[static_cast<std::size_t>(i)].name + "': child " + std::to_string(child) + " is not another node of the file");
                    break;
                }
                ModelNode& node = model.nodes[static_cast<std::size_t>(child)];
                // Also catches a child listed twice by the same node, which is reported as having
                // two parents.
                if (node.parent != -1) {
                    Fail("node '" + node.name + "' has two parents");
                    break;
                }
                // Parent and child links are set together, so they agree in both directions.
                node.parent = i;
                model.nodes[static_cast<std::size_t>(i)].children.push_back(child);
            }
        // Having one parent each does not rule out a loop, as when nodes 0 and 1 are each other's
        // child. An unlooped chain among count nodes has fewer than count parents, so more than
        // count steps proves a cycle; for those two nodes the third step does.
        for (int i = 0; i < count && ok(); ++i)
            for (int p = model.nodes[static_cast<std::size_t>(i)].parent, steps = 0; p != -1; p = model.nodes[static_cast<std::size_t>(p)].parent)
                if (++steps > count) {
                    Fail("node '" + model.nodes[static_cast<std::size_t>(i)].name + "': parents form a cycle");
                    break;
                }
        // Keeps a failed graph from reaching the root lists, where a second problem would be of no
        // use.
        if (!ok()) return;
        // The default scene is negative when the file names none; the first scene is used then.
        const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
        if (static_cast<std::size_t>(scene) < gltf_.scenes.size()) {
            // Only this scene's nodes become roots. Nodes outside it stay in model.nodes, so the
            // indices held by skins and children remain valid.
            for (int root : gltf_.scenes[static_cast<std::size_t>(scene)].nodes)
                if (root >= 0 && root < count && model.nodes[static_cast<std::size_t>(root)].parent == -1)
                    model.roots.push_back(root);
                else return Fail("scene " + std::to_string(scene) + ": node " + std::to_string(root) + " is not a root node");
        } else {
            // With no usable scene, each node without a parent is a root.
            for (int i = 0; i < count; ++i)
                if (model.nodes[static_cast<std::size_t>(i)].parent == -1) model.roots.push_back(i);
        }
    }

    const tinygltf::Model& gltf_;
    const std::string& path_;
    // Indexed like the file's meshes; ReadNode looks up a node's mesh number here.
    std::vector<std::vector<ModelPrimitive>> meshes_;
    // Holds the first failure, without the path, which Build puts in front.
    std::string error_;
};

}  // namespace

std::shared_ptr<Model> ParseGlb(const std::string& path, const std::string& bytes, std::string& error) {
    tinygltf::TinyGLTF loader;
    // The callbacks have to be installed before the load call, which decodes images and resolves
    // buffers as it parses.
    loader.SetImageLoader(DecodeImage, nullptr);
    loader.SetFsCallbacks({AnyFile, SamePath, RefuseFile, NoWrite, nullptr});
    tinygltf::Model gltf;
    std::string problem;
    std::string warning;
    // tinygltf takes the length as an unsigned int, so the size is tested first; the cast would
    // silently cut a larger one.
    if (bytes.size() > std::numeric_limits<unsigned int>::max() ||
        !loader.LoadBinaryFromMemory(&gltf, &problem, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size()))) {
        while (!problem.empty() && (problem.back() == '\n' || problem.back() == ' ')) problem.pop_back();
        error = path + ": not a glTF 2.0 binary we can read" + (problem.empty() ? "" : " (" + problem + ")");
        return nullptr;
    }
    // Only the start is compared, so "2.0" and "2.1" pass while "1.0" and "20" do not.
    if (gltf.asset.version.rfind("2.", 0) != 0) {
        error = path + ": not a glTF 2.0 binary (version '" + gltf.asset.version + "')";
        return nullptr;
    }
    // The parser borrows gltf and path, which both last until Build returns. The Model holds
    // copies of the data, so gltf can go afterwards.
    return Parser(gltf, path).Build(error);
}

}  // namespace wt
