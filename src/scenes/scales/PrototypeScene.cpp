/*
 * Builds the prototype scene in which weights from a case are put on two trays.
 * BuildScalesPrototype sets the scenery, the stand with its beam, the trays and the palette, and
 * gives the Scale script the beam and both tray surfaces. DescribeScalesPrototype merely registers
 * that builder under the scene's name.
 */
#include "scenes/scales/PrototypeScene.h"

#include "board/pieces/Piece.h"
#include "runtime/input/Collider.h"
#include "scales/prototype/Scale.h"
#include "scales/prototype/testCollision.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/Navigation.h"

namespace quillaby {
namespace {

// Builds a weight and also serves its copies: the copy action runs this same function on the new
// object, so a copy can be copied in turn. The letter is captured by value because the action
// outlives this call.
void BuildWeight(SceneObject& object, const std::string& letter) {
    object.tag = letter;
    auto& weight = object.Add<ScalePieceOld>();
    // The tag is the letter while the parts are added and the weight is read. The last line then
    // replaces it with ScalePieceOld::TAG, so code that needs the letter has to come before that.
    weight.Weight = object.Add<Piece>().Weight();
    weight.copy = [letter](SceneObject& copy) { BuildWeight(copy, letter); };
    object.Picture("pieces/classic/w" + letter).Tappable({0.7F, 0.8F}).InLayer(Layer::Pieces).tag = ScalePieceOld::TAG;
}

void AddWeightPalette(SceneObject& scene) {
    const Sprite picture = "scales/box_inside";
    SceneObject& palette = scene.Child("Case").At({0, -3.4F}).Picture("scales/box").Child("Palette").Picture(picture);
    for (const char* letter : {"q", "r", "b", "n", "p"}) {
        BuildWeight(palette.Child(letter).At(picture.Anchor(letter)).Scaled(1.15F), letter);
    }
}

SurfaceScript& AddTray(SceneObject& scene, const char* name, float x) {
    SceneObject& tray = scene.Child(name).At({x, -1.7F}).Picture("scales/tray");
    auto& solid = tray.Add<Collider>();
    // The solid part ends at the tray's own height, y 0, and reaches 2.15 to either side. The area
    // above it is 4.3 wide to match, so change both together.
    solid.area = Rect{{-2.15F, -0.7F}, {2.15F, 0}};
    solid.contact = Contact::Solid;

    SceneObject& air = tray.Child(fmt::format("above {}", name)).At({0, 1}).Tappable({4.3F, 2});
    // Tappable has already given the object its collider, so this fetches that one and changes its
    // contact instead of adding a second.
    air.Get<Collider>().contact = Contact::Trigger;
    air.Add<testCollision>();
    return tray.Add<SurfaceScript>();
}

void BuildScalesPrototype(SceneObject& scene) {
    AddScenery(scene, "backdrop/scales");
    PinToCorner(AddRoundButton(scene, "City", "city", {}, Scale::BackToMain, "HOME").Object(), Corner::TopLeft);

    auto& scale = scene.Child("Stand").At({0, 2.55F}).Picture("scales/stand").Add<Scale>();
    scale.anchor = scale.Object().Child("Beam").Picture("scales/beam").Scaled(0.6F);
    scale.leftScale = AddTray(scene, Scale::LEFT, -4);
    scale.rightScale = AddTray(scene, Scale::RIGHT, 4);
    AddWeightPalette(scene);
}

}  // namespace

void DescribeScalesPrototype(Resources& resources) {
    resources.AddScene(SCALES_PROTOTYPE_SCENE, BuildScalesPrototype);
}

}  // namespace quillaby
