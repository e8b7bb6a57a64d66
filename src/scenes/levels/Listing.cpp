/*
 * Builds a lesson's shrine as one tappable object with everything that hangs on it. AddListing
 * chooses the script and fills its fields first, then the helpers add the tooltip, the scarabs and
 * the caption as children of the same object. Afterwards the script's AfterEnlarge and AfterShrink
 * events move the caption between its two heights.
 */
#include "scenes/levels/Listing.h"

#include "menus/listings/ListingCaption.h"
#include "menus/listings/ListingIconScript.h"
#include "menus/listings/ScalesItem.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/animation/Animator.h"
#include "runtime/input/Collider.h"
#include "scenes/kit/Scroll.h"
#include "scenes/kit/Texts.h"
#include "scenes/levels/Lessons.h"
#include "scenes/walkme/WalkThroughs.h"

namespace quillaby {
namespace {

// The sockets are anchors of the given picture, so the small and the large set each fit the shrine
// they are made for.
void AddScarabs(SceneObject& listing, std::string name, Sprite shrine, Sprite light) {
    SceneObject& group = listing.Child(std::move(name));
    for (const char* socket : {"ls", "ms", "rs"}) group.Child(socket).At(shrine.Anchor(socket)).Picture(light);
}

/// A listing hides its texts when it starts, so the caption makes its entrance after that.
void AddCaption(ListingScript& listing) {
    static constexpr Vec2 UNDER_SMALL{0, -1.38F};
    static constexpr Vec2 UNDER_LARGE{0, -1.5F};
    SceneObject& plate = listing.Object().Child("Caption").At(UNDER_SMALL).Picture("listing/caption");
    // Enlarging lowers the plate by 0.12, from -1.38 to -1.5, and shrinking puts it back.
    listing.AfterEnlarge.Subscribe(plate, [&plate] { plate.At(UNDER_LARGE); });
    listing.AfterShrink.Subscribe(plate, [&plate] { plate.At(UNDER_SMALL); });

    // Two lines fit the plate at the size of one.
    const TextStyle style{.size = 0.25F, .box = {1.86F, 0.52F}, .wrap = true, .lineSpacing = 1.02F};
    SceneObject& text = AddText(plate, "", {}, style).Object();
    text.Add<ListingCaption>();
    plate.Add<Animator>(AnimationClip(0.25F).Fade(plate, {{0, 0}, {0.25F, 1}}).Show(text, {{0, true}}));
}

TooltipScript& AddLessonTooltip(SceneObject& listing, bool numbered) {
    TooltipScript& tooltip = AddScrollTooltip(listing, {-0.72F, 0.9F});
    if (!numbered) tooltip.iconSprite = "ui/symbol/star";
    tooltip.Object().Scaled(0.66F).InLayer(Layer::Effects);
    return tooltip;
}

}  // namespace

ListingScript& AddListing(SceneObject& parent, const std::string& levelName, const std::string& subLevelName,
                          int number) {
    const Sprite shrine = "listing/normal";
    SceneObject& object = parent.Child(subLevelName).Picture(shrine).Tappable();
    // The area reaches 1.6 down but only 1.08 up, which takes in the middle of the caption plate
    // at -1.38.
    object.Get<Collider>().area = Rect{{-1, -1.6F}, {1, 1.08F}};

    // Both branches give a ListingScript&, so the lines below fill a ScalesItem through its base.
    auto& listing = subLevelName == ScalesItem::SCALES ? object.Add<ScalesItem>() : object.Add<ListingScript>();
    listing.Title = subLevelName;
    listing.Level = levelName;
    listing.Number = number;
    listing.CaptionKey = LessonCaptionKey(subLevelName);
    listing.WalkMeTemplate = WalkThroughFor(subLevelName);
    listing.hoverSprite = "listing/large";
    listing.select = object.Child("Select").Picture("listing/select").InLayer(Layer::Default, -1).Hidden();
    // The champions outnumber the digits of a badge.
    listing.tooltip = AddLessonTooltip(object, levelName != LevelFactory::LEVEL9);

    object.Child("Icon").Picture(LessonPicture(subLevelName)).Add<ListingIconScript>().Name =
        LessonIconKey(subLevelName);
    AddScarabs(object, "scarabsSmall", shrine, "listing/scarab_small");
    // Needs hoverSprite, set above, because the large picture's anchors place this set.
    AddScarabs(object, "scarabsLarge", listing.hoverSprite, "listing/scarab_large");
    AddCaption(listing);
    return listing;
}

}  // namespace quillaby
