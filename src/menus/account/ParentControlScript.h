#pragma once

#include <string>
#include <string_view>

#include "menus/frame/MenuScript.h"
#include "runtime/controls/InputField.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/text/MultilineTextScript.h"
#include "ui/widgets/NumPadScript.h"

namespace quillaby {

/// The parental gate: a multiplication that a small child cannot do yet. The deployment's access code, given in place
/// of the answer, opens the debug page.
class ParentControlScript : public ParentalGate {
public:
    Ref<MultilineTextScript> puzzle;

    /// The answer from the keyboard, which is tested when it is submitted.
    Ref<InputField> solution;

    /// The answer from the keypad, which is tested at every key. Its parent covers the field while there is one.
    Ref<LocalizedRichText> solutionText;

    Ref<NumPadScript> numpad;
    Ref<MenuScript> menu;

    void SetActions(Action onSuccess, Action onError) override;
    void OnSubmit() { Test(solution->Value()); }
    void OnNumberClicked(const NumPadEvent& e);

    void OnCreate() override;
    void OnEnable() override { GenerateQuestion(); }
    void OnStart() override;

private:
    static constexpr Color WRONG_COLOR{1, 0, 0, 1};

    void GenerateQuestion();
    void ShowKeypadAnswer(const std::string& answer) const;

    /// A text that is no 32-bit number is no answer at all.
    void Test(std::string_view answer);
    void Pass();
    void Refuse() const;

    Action onSuccess_;
    Action onError_;
    Color origColor_;
    int expectedResult_ = -9999999;
};

}  // namespace quillaby
