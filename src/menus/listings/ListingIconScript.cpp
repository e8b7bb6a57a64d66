/*
 * Switches a listing's icon between its normal and large sprites, and moves it so that it keeps
 * its relative place as the listing changes size.
 */
#include "menus/listings/ListingIconScript.h"

#include "board/pieces/PieceTemplateFactory.h"
#include "runtime/base/Text.h"
#include "runtime/render/Renderer.h"

namespace quillaby {

void ListingIconScript::OnStart() {
    // `Refresh` comes first, while the offset is still zero, so it cannot move the icon before its
    // place is measured. An x of 1 in a parent 4 wide is kept as 0.25, and becomes 1.25 when the
    // parent is 5 wide.
    Refresh();
    parentOffsetPct_ = Object().localPosition / ParentSize();
}

void ListingIconScript::Refresh() {
    Name = Text::Trim(Name);
    if (Name.empty()) return;
    icon_ = PieceTemplateFactory::Instance().GetListingIcon(Name);
    ShowNormal();
}

void ListingIconScript::ChangeSprite(Sprite sprite) {
    if (!sprite) return;
    Object().Picture(sprite);
    PlaceRelative();
}

void ListingIconScript::PlaceRelative() {
    if (parentOffsetPct_ != Vec2{}) Object().At(ParentSize() * parentOffsetPct_);
}

Vec2 ListingIconScript::ParentSize() const {
    return Object().Parent()->Get<Renderer>().LocalBounds().Size();
}

}  // namespace quillaby
