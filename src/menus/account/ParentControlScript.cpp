/*
 * Asks a multiplication and runs a stored action once it is solved. SetActions stores what to do,
 * and GenerateQuestion sets a new puzzle whenever the page is enabled. Answers come from the
 * keyboard on submission or from the keypad at every key, and both end in Test, which passes,
 * opens the debug page or refuses.
 */
#include "menus/account/ParentControlScript.h"

#include <charconv>
#include <optional>

#include "app/Localized.h"
#include "core/settings/Deployment.h"
#include "runtime/base/Random.h"
#include "runtime/base/Text.h"
#include "services/outreach/AttributionManager.h"

namespace quillaby {
namespace {

// The whole text must be a number: "42" gives 42, while "4x", an empty text and 99999999999, which
// overflows an int, give nullopt.
std::optional<int> ReadWholeNumber(std::string_view text) {
    const std::string digits = Text::Trim(text);
    const char* end = digits.data() + digits.size();
    int number = 0;
    const auto parsed = std::from_chars(digits.data(), end, number);
    return parsed.ec == std::errc{} && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

void ParentControlScript::OnCreate() {
    // Taken before a refusal can turn the label red, since GenerateQuestion restores this colour.
    origColor_ = solution->label->color;
    numpad->Clicked.Subscribe(*this, &ParentControlScript::OnNumberClicked);
    // Typing in the field discards the keypad's answer, so only one of the two is in use at a
    // time.
    solution->Changed.Subscribe(*this, [this] { ShowKeypadAnswer(""); });
}

void ParentControlScript::OnStart() {
    AttributionManager::Instance().ParentControlStart();
}

void ParentControlScript::SetActions(Action onSuccess, Action onError) {
    onSuccess_ = std::move(onSuccess);
    onError_ = std::move(onError);
    if (IsLive()) GenerateQuestion();  // It is still sliding out with its last answer, and will not be enabled anew.
}

void ParentControlScript::GenerateQuestion() {
    const int a = Random::Range(5, 10);
    const int b = Random::Range(5, 10);
    expectedResult_ = a * b;
    puzzle->SetTexts({"PARENT_CONTROL_TEXT", fmt::format("{} x {} = ?", a, b)});
    solution->label->color = origColor_;
    solution->SetValue("");
    ShowKeypadAnswer("");
    After(0, [this] { solution->Focus(); });  // The field is enabled only after its page.
}

void ParentControlScript::OnNumberClicked(const NumPadEvent& e) {
    // The label's key doubles as the store of the digits pressed so far. After "4", a press of 2
    // makes "42".
    std::string answer = solutionText->GetKey();
    if (e.Type == NumPadEvent::NUMBER) {
        answer += std::to_string(e.Number);
    } else if (!answer.empty()) {
        answer.pop_back();
    }
    // Must come before the keypad's answer is shown, because the field's Changed handler blanks
    // that answer. The digits survive in the local copy.
    solution->SetValue("");
    ShowKeypadAnswer(answer);
    Test(answer);
}

// Every product has two digits, so a first digit is not yet shown as wrong.
void ParentControlScript::ShowKeypadAnswer(const std::string& answer) const {
    // For 6 x 7, "4" keeps the normal colour, "47" turns red and "42" doesn't.
    const bool wrong = answer.size() > 1 && ReadWholeNumber(answer) != expectedResult_;
    solutionText->SetCurrntText(answer);
    solutionText->GetLabel().color = wrong ? WRONG_COLOR : origColor_;
    solutionText->Object().Parent()->SetActive(!answer.empty());
}

void ParentControlScript::Test(std::string_view answer) {
    const std::optional<int> number = ReadWholeNumber(answer);
    // Answers that arrive once the menu has moved to another page are ignored, so a gate that is
    // sliding out can't pass twice.
    if (!number || menu->CurrentPage() != MenuScript::PARENTAL_CONTROL_PAGE_INDEX) return;
    if (number == expectedResult_) {
        Pass();
    } else if (number == ReadWholeNumber(Deployment::Instance().debugUnlock)) {
        menu->ShowDebugPage();
    } else {
        Refuse();
    }
}

void ParentControlScript::Pass() {
    AttributionManager::Instance().ParentControlEnd(true);
    try {
        // The gate's page is left first, so the action starts from the page before it and may lead
        // on from there.
        menu->ShowPreviousPage();
        // Runs a copy, because the action may itself call SetActions and replace the stored
        // function while it is running.
        if (const Action onSuccess = onSuccess_) onSuccess();
    } catch (const std::exception& exception) {
        Log::Error("What the parental gate let through has failed: {}", exception.what());
        if (onError_) onError_();
        Refuse();
    }
}

// The question and the typed answer stay, so the same puzzle can be tried again. The red lasts
// until GenerateQuestion restores the colour.
void ParentControlScript::Refuse() const {
    AttributionManager::Instance().ParentControlEnd(false);
    solution->label->color = WRONG_COLOR;
    solution->Focus();
}

}  // namespace quillaby
