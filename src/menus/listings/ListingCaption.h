#pragma once

#include "menus/listings/ListingScript.h"
#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// Has a text without a key of its own show the caption of the listing that it is part of.
class ListingCaption : public Component {
public:
    static constexpr const char* NO_KEY = "NO_KEY";

    void OnStart() override {
        auto* text = Object().Find<LocalizedRichText>();
        if (!text) return;
        if (text->Keys.empty()) text->Keys = {NO_KEY};
        const auto* listing = Object().FindInParents<ListingScript>();
        if (listing && text->Keys.front() == NO_KEY) text->SetCurrntText(listing->CaptionKey);
    }
};

}  // namespace quillaby
