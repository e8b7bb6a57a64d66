/*
 * Places the title tag at the middle tile, gives it its text and lets it rise by its own height.
 */
#include "ui/tooltips/TitleScript.h"

#include <utility>

#include "runtime/scene/SceneObject.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void TitleScript::Show(const std::string& text) {
    const Vec2 start = middle->Position() + Vec2{X_OFFSET, 0};
    Object().SetPosition(start);
    Object().SetActive(true);
    localizedText->SetCurrntText(text);

    // Only the first showing starts with a transparent text, which turns opaque after 0.05
    // seconds; later ones are opaque at once.
    localizedText->GetLabel().color.a = isFirstTime_ ? 0 : 1;
    if (std::exchange(isFirstTime_, false)) After(FIRST_TEXT_DELAY, [this] { localizedText->GetLabel().color.a = 1; });

    const float height = Object().Get<Renderer>().Bounds().Height();
    GeneralMovementScript::Of(Object()).MoveTo(start + Vec2{0, height}, RISE_TIME);
}

}  // namespace quillaby
