#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace washtown {

// A short burst of confetti over the interface each time its object is
// enabled: `count` coloured scraps thrown up from the middle of the object,
// falling, spinning and fading out within `lifetime` seconds of real time.
class ConfettiBurst : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ConfettiBurst>& t);

    int count = 80;
    float lifetime = 2.4f;
    float speed = 1500.0f;    // layout units a second, at most
    float gravity = 2400.0f;  // layout units a second squared, downwards
    glm::vec2 pieceSize{26.0f, 16.0f};

    int Flying() const { return static_cast<int>(pieces_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Piece {
        wt::Ref<wt::Image> image;
        glm::vec2 position;
        glm::vec2 velocity;
        float angle;
        float spin;  // degrees a second
        float age;
    };

    void Throw();
    void Clear();
    float NextRandom();  // in [0, 1)

    std::vector<Piece> pieces_;
    std::uint32_t random_ = 0x2545f491u;  // its own sequence: the game's random numbers stay as they were
};

}  // namespace washtown
