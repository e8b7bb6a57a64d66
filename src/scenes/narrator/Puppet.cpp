#include "scenes/narrator/Puppet.h"

#include <cmath>

#include "narrator/characters/Eyes.h"
#include "narrator/characters/Mouth.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {
namespace {

/// Every joint swings a whole number of times in so many seconds.
constexpr float SWAY_LOOP = 6;

/// Hangs a part on an anchor of its parent's picture.
SceneObject& AddPart(SceneObject& parent, const std::string& folder, const char* part, const char* anchor) {
    return parent.Child(part).At(parent.Get<SpriteRenderer>().sprite.Anchor(anchor)).Picture(folder + part);
}

/// The same for one that is drawn behind the body.
SceneObject& AddRearPart(SceneObject& parent, const std::string& folder, const char* part, const char* anchor,
                         float depth) {
    SceneObject& object = AddPart(parent, folder, part, anchor);
    object.localDepth = depth;
    return object;
}

void AddFace(SceneObject& head, const std::string& folder) {
    SceneObject& eyesObject = AddPart(head, folder, "eyes_open", "eyes");
    auto& eyes = eyesObject.Add<Eyes>();
    eyes.open = folder + "eyes_open";
    eyes.closed = folder + "eyes_closed";
    eyesObject.Get<SpriteRenderer>().looks = {eyes.closed};
    eyes.pupils = AddPart(head, folder, "pupils", "eyes");
    eyes.bleeks = AddPart(head, folder, "gleams", "eyes");

    SceneObject& mouthObject = AddPart(head, folder, "mouth_smile", "mouth");
    auto& mouth = mouthObject.Add<Mouth>();
    mouth.smile = folder + "mouth_smile";
    mouth.closed = folder + "mouth_closed";
    for (const char* shape : {"a", "e", "o", "open", "u"}) mouth.letters.emplace_back(folder + "mouth_" + shape);
    std::vector<Sprite>& looks = mouthObject.Get<SpriteRenderer>().looks;
    looks = mouth.letters;
    looks.push_back(mouth.closed);
    mouth.Smile();
}

/// Swings a joint to and fro while a switch of the animator is on, and lets it settle when that goes off.
auto Swinging(const Animator& animator, const char* parameter, float degrees, float swings) {
    return [&animator, parameter, degrees, swings](SceneObject& joint, float time) {
        const float angle = animator.GetBool(parameter) ? degrees * std::sin(2 * PI * swings * time / SWAY_LOOP) : 0;
        joint.localRotation = Lerp(joint.localRotation, angle, 0.2F);
    };
}

/// `side` is 1 or -1, so that the couple sway towards each other.
void AddGestures(CharacterScript& character, SceneObject& body, SceneObject& cover, float side) {
    using Script = CharacterScript;
    auto& animator = character.Object().Add<Animator>();
    animator.State("Alive",
                   AnimationClip(SWAY_LOOP)
                       .Looping()
                       .Drive(body, Swinging(animator, Script::TORSO_MOVING, 0.9F * side, 1))
                       .Drive(*character.head, Swinging(animator, Script::HEAD_MOVING, 2.5F * side, 2))
                       .Drive(cover, Swinging(animator, Script::HEAD_COVER_MOVE, 2, 7))
                       .Drive(*character.handUp, Swinging(animator, Script::HAND_UP_MOVING, 8 * side, 6))
                       .Drive(*character.handMiddle, Swinging(animator, Script::HAND_MIDDLE_MOVING, 7 * side, 4)));
    character.ToggleTorso();
    character.ToggleHead();
}

}  // namespace

CharacterScript& AddPuppet(SceneObject& parent, const std::string& who, Vec2 position) {
    const std::string folder = "narrator/" + who + '/';
    const bool isKing = who == "king";
    SceneObject& root = parent.Child(who).At(position);
    root.Add<AudioSource>();
    auto& character = root.Add<CharacterScript>();

    SceneObject& body = root.Child("body").Picture(folder + "body");
    character.handUp = AddRearPart(body, folder, "hand_up", "shoulder", 0.01F).Hidden();
    character.handMiddle = AddRearPart(body, folder, "hand_middle", "shoulder", 0.01F).Hidden();
    character.handDown = AddRearPart(body, folder, "hand_down", "shoulder", 0.01F);
    // One hand at a time shows at the shoulder.
    const std::vector<Sprite> hands{folder + "hand_up", folder + "hand_middle", folder + "hand_down"};
    for (const Ref<SceneObject>& hand : {character.handUp, character.handMiddle, character.handDown}) {
        hand->Get<SpriteRenderer>().looks = hands;
    }

    character.head = AddPart(body, folder, "head", "neck");
    AddFace(*character.head, folder);
    if (!isKing) character.head->FindInChildren<Eyes>()->counter /= 2;  // or they would blink as one

    AddGestures(character, body, AddRearPart(*character.head, folder, "head_cover", "cover", 0.02F), isKing ? 1 : -1);
    return character;
}

}  // namespace quillaby
