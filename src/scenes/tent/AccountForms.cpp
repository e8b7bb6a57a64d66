/*
 * Builds the menu's pages for logging in, for registering and for the parental gate. Each public
 * function adds a page, puts its script on it, and then hands that script the fields, texts and
 * indicators it works with. Buttons call back into the same script. The login and registration
 * pages share AddSubmitButton, whose returned ring becomes the script's loading indicator, and
 * both set a tab order for their fields.
 */
#include "scenes/tent/AccountForms.h"

#include "menus/account/FormBehaviour.h"
#include "menus/account/LoginPageScript.h"
#include "menus/account/ParentControlScript.h"
#include "menus/account/RegistrationScript.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/PageParts.h"
#include "scenes/tent/PageFurniture.h"
#include "ui/widgets/TabNavigatorScript.h"

namespace quillaby {
namespace {

/// The button that Enter presses too. Returns the ring that turns beside it while an answer is awaited.
SceneObject& AddSubmitButton(SceneObject& page, const std::string& key, std::string_view symbol, float y,
                             Action submit) {
    // Button and ring hang on a line of their own, so that they are mirrored as a pair for
    // languages written from right to left. The mirroring comes last, when both are in place.
    SceneObject& line = page.Child("Submit").At({0, y});
    AddSymbolButton(line, key, "green_long", symbol, {}, std::move(submit)).IsSubmitButton = true;
    SceneObject& ring = line.Child("Loading").At({3.55F, 0}).Picture("ui/spinner/ring").Hidden();
    // A full turn in one second at an even pace: 0 and -360 are the same angle, so the loop shows
    // no jerk.
    ring.Add<Animator>(AnimationClip(1).Looping().Rotate(ring, {{0, 0}, {1, -360, Ease::Linear}}));
    MirrorForRightToLeft(line);
    return ring;
}

CheckboxScript& AddRememberMe(SceneObject& page, float y) {
    constexpr Vec2 CAPTION{4.8F, 0.8F};
    SceneObject& line = page.Child("RememberMe").At({0, y});
    CheckboxScript& checkbox = AddCheckbox(line, "Box", {-2.5F, 0});
    // The caption ticks the box too, which gives a child a larger target. Its tap area is 4.8 wide
    // around x 0.45, so it starts at -1.95, to the right of the box's centre at -2.5.
    TickOnPress(AddCaption(line, "REMEMBER_ME", {0.45F, 0}, CAPTION.x).Object().Tappable(CAPTION), checkbox);
    MirrorForRightToLeft(line);
    return checkbox;
}

/// The box of the gate's answer, from the keyboard or from the keypad.
void AddAnswerBox(ParentControlScript& gate, Vec2 position) {
    const TextStyle digits{.size = 0.55F, .box = {2.1F, 0}};
    gate.solution = AddField(gate.Object(), "Solution", position, {}, FieldKind::Short);
    // The field's own label and the keypad's text get the same style, so an answer looks alike
    // whichever way it was entered.
    gate.solution->label->style = digits;
    SceneObject& cover = gate.solution->Object().Child("KeypadAnswer").Picture("ui/field/short_selected").Hidden();
    gate.solutionText = AddText(cover, "", {}, digits);
}

}  // namespace

void AddLoginPage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::LOGIN_PAGE_INDX, "Login", "LOGIN");
    auto& login = page.Add<LoginPageScript>();
    login.loginField = AddEntry(page, "Username", "USERNAME", "user", 2.7F);
    // Goes through login.loginField, so the field must have been assigned first.
    login.loginField->Changed.Subscribe(login, &LoginPageScript::OnValueChanged);
    login.passwordField = AddEntry(page, "Password", "PASSWORD", "login", 1.55F, FieldKind::Password);
    page.Add<TabNavigatorScript>().fields = {login.loginField, login.passwordField};
    login.rememberMe = AddRememberMe(page, 0.5F);
    login.error =
        AddText(page, "", {0, -0.3F}, {.size = 0.36F, .box = {8.4F, 0}}, Palette::ERROR_TEXT).Object().Hidden();
    // The callback refers to the script itself and not to the local name, so it stays valid after
    // this function returns, for as long as the script exists.
    login.loading = AddSubmitButton(page, "LOGIN", "login", -1.15F, [&login] { login.DoLogin(); });
    AddTextButton(page, "FORGOT_PASSWORD", {0, -2.1F}, 5.8F, [&login] { login.ShowResetPassword(); });

    SceneObject& signUp = page.Child("SignUp");
    signUp.Child("Divider").At({0, -2.8F}).Picture("ui/menu/divider").Scaled(0.9F);
    AddSymbolButton(signUp, "REGISTER", "blue_long", "star", {0, -3.65F}, [&login] { login.SignUp(); });
    // This is the whole group, so whatever the script does to it, such as hiding it, takes in the
    // divider as well as the button.
    login.signUpButton = signUp;
}

void AddRegistrationPage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::REGISTRATION_PAGE_INDX, "Registration", "REGISTER");
    auto& form = page.Add<RegistrationScript>();
    form.menu = menu;
    InputField& username = AddEntry(page, "Username", "USERNAME", "user", 2.7F);
    // A username may be written in either direction, so its field adapts as the text changes. The
    // email and password fields are not subscribed to this.
    username.Changed.Subscribe(username, [&username] { FollowDirectionOfText(username); });
    form.UsernameField = username;
    form.EmailField = AddEntry(page, "Email", "EMAIL", "mail", 1.55F);
    form.PasswordField = AddEntry(page, "Password", "PASSWORD", "login", 0.4F, FieldKind::Password);
    page.Add<TabNavigatorScript>().fields = {form.UsernameField, form.EmailField, form.PasswordField};
    form.loading = AddSubmitButton(page, "REGISTER", "star", -1.15F, [&form] { form.Register(); });
    // A box and not a single line as on the login page, leaving room for longer errors. Centred at
    // -2.95 and 1.9 high, it reaches from -2.0 down to -3.9, below the submit button.
    form.error = AddTextBox(page, {0, -2.95F}, {8.6F, 1.9F}, 0.34F);
    form.error->Color = Palette::ERROR_TEXT;
    form.error->Object().Hidden();
}

void AddParentalGatePage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::PARENTAL_CONTROL_PAGE_INDEX, "ParentControl", "PARENT_CONTROL");
    auto& gate = page.Add<ParentControlScript>();
    // Menu and gate are linked both ways: the menu can reach the gate, and the gate can reach the
    // menu.
    menu.parentControl = gate;
    gate.menu = menu;
    gate.puzzle = AddTextBox(page, {0, 2.45F}, {8.6F, 1.7F}, 0.5F);
    AddAnswerBox(gate, {0, 1.15F});
    auto& submit = AddRoundButton(page, "Submit", "ok", {2.05F, 1.15F}, [&gate] { gate.OnSubmit(); });
    submit.IsSubmitButton = true;
    submit.Object().Scaled(0.85F);
    // The keypad is a second way to answer; what is entered with it has its own text, laid over
    // the field by AddAnswerBox.
    gate.numpad = AddKeypad(page, {0, -1.85F});
}

}  // namespace quillaby
