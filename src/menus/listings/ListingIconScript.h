#pragma once

#include <optional>
#include <string>

#include "runtime/scene/SceneObject.h"
#include "ui/GameAssets.h"

namespace quillaby {

/// The picture in a listing's window, which grows and shrinks with the listing.
class ListingIconScript : public Component {
public:
    /// The key of a lesson icon, such as "t5_fork1". Without one the object keeps its own sprite, and is scaled.
    std::string Name;
    float largeScale = 1.09F;
    float normalScale = 1;

    void Refresh();
    void ShowNormal() { icon_ ? ChangeSprite(icon_->normal) : SetScale(normalScale); }
    void ShowLarge() { icon_ ? ChangeSprite(icon_->large) : SetScale(largeScale); }

    void OnStart() override;

private:
    void ChangeSprite(Sprite sprite);
    void SetScale(float scale) { Object().Scaled(scale); }
    void PlaceRelative();
    Vec2 ParentSize() const;

    std::optional<GameAssets::ListingIcon> icon_;
    /// The icon's place, as a share of its listing's size.
    Vec2 parentOffsetPct_;
};

}  // namespace quillaby
