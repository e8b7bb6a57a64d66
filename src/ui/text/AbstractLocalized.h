#pragma once

#include <string>
#include <vector>

#include "runtime/render/Label.h"

namespace quillaby {

/// Shows a key's text on its object's `Label`, and again whenever the language is set.
class AbstractLocalized : public Component {
public:
    /// Among several, one is picked at random each time the element is enabled.
    std::vector<std::string> Keys;

    const std::string& GetKey() const { return currentKey_; }

    /// Shows a key now. It also becomes the element's own key, unless the element has several and this is not forced.
    void SetCurrntText(std::string key, bool forceupdateKey = false);
    void Randomize();

    Label& GetLabel() const { return Object().Get<Label>(); }

    void OnCreate() override;
    void OnEnable() override { Randomize(); }

protected:
    virtual void InitElement() = 0;
    virtual void UpdateText() = 0;

private:
    std::string currentKey_;
};

}  // namespace quillaby
