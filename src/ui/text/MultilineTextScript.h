#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/base/Color.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Breaks a text into lines, each an object of its own, and spreads them over a box from its top.
///
/// It does not follow a change of language until its owner sets the text again.
class MultilineTextScript : public Component {
public:
    /// One line: a `Label` with a `LocalizedRichText`.
    Template lineTemplate;

    /// A hidden child whose look gives the box.
    Ref<SceneObject> back;

    /// Clear keeps the template's colour.
    quillaby::Color Color = quillaby::Color::Clear();

    /// The keys of the text that is laid out at the start.
    std::vector<std::string> lines;

    /// Applied to every line when it is made.
    std::function<void(SceneObject&)> lineModifier;

    void SetText(const std::string& key) { SetTexts({key}); }

    /// Each key begins a new line.
    void SetTexts(const std::vector<std::string>& keys);
    void SetLocalizedText(std::string text);
    void PlaceText();

    /// The text that was laid out last.
    const std::string& getActualText() const { return text_; }

    /// A key's text as a line would display it.
    std::string GetText(std::string key);

    float GetMatWidth() const { return Box().Width(); }

    void OnStart() override { PlaceText(); }

private:
    Rect Box() const;
    SceneObject& CreateLine();

    /// Gives the line the leading words that fit, at least one, and returns the rest.
    std::span<const std::string> SetLine(SceneObject& line, std::span<const std::string> words) const;
    void RearrangeLines();

    std::string text_;
    std::vector<Ref<SceneObject>> previousLines_;
};

}  // namespace quillaby
