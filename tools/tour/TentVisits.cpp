// The grown-ups' side of the tent: the pages behind the parental gate, the account's forms with what they say to
// mistakes and to a missing network, and an account that the development host lets in and later turns away.

#include "Tour.h"
#include "services/account/LoginManager.h"

namespace quillaby {
namespace {

constexpr const char* NAME = "mira";
constexpr const char* EMAIL = "mum@example.org";
constexpr const char* PASSWORD = "sesame";

/// Where the child solves a puzzle that the host then refuses.
constexpr const char* FIRST_LEVEL = "pyramid";
constexpr const char* UNSOLVED_TILE = "3";

/// The host no longer knows the account's login, as when it was ended on another device.
Pending<HttpResponse> TurnAway(const HttpRequest& /*request*/) {
    return Pending<HttpResponse>::Done(HttpResponse::Answer(401, ""));
}

}  // namespace

void Tour::VisitPrivacy() {
    OpenPage("tent", {"PRIVACY"});
    PassTheGate();
    Shoot("tent-privacy");
    CloseMenu();
}

void Tour::VisitDebugPage() {
    OpenDebugPage();
    Shoot("tent-debug");
    CloseMenu();
}

// Only an account has an id to show.
void Tour::VisitUserId() {
    OpenDebugPage();
    game_.TapWhenFree("USER_ID");
    game_.Wait(1s);
    Shoot("tent-debug-user-id");
    game_.TapWhenFree("Message/Close");
    game_.Wait(1s);
    CloseMenu();
}

void Tour::OpenDebugPage() {
    OpenPage("tent", {"PRIVACY"});
    KeyIn(ACCESS_CODE);
    game_.Wait(1s);
}

// Without a network, as the tour starts.
void Tour::VisitLoginErrors() {
    OpenPage("tent", {"LoginOrLogout"});
    game_.TapWhenFree("Submit/LOGIN");
    game_.Wait(1s);
    Shoot("tent-login-empty");
    LogIn();
    Shoot("tent-login-offline");
    CloseMenu();
}

void Tour::VisitRegistrationErrors() {
    OpenPage("tent", {"LoginOrLogout", "SignUp/REGISTER"});
    SignUp("mi ra", "mum@", "ab");
    Shoot("tent-registration-errors");
    SignUp(NAME, EMAIL, PASSWORD);
    PassTheGate();
    Shoot("tent-registration-offline");
    CloseMenu();
}

// With the development host: a login that it refuses, a registration that it takes, and the message when it later
// refuses what the child solved.
void Tour::VisitAccount() {
    game_.host.network.server = online_;
    OpenPage("tent", {"LoginOrLogout"});
    LogIn();
    Shoot("tent-login-refused");
    game_.TapWhenFree("SignUp/REGISTER");
    game_.Wait(1s);
    SignUp(NAME, EMAIL, PASSWORD);
    PassTheGate();
    game_.WaitUntil("the login", [] { return LoginManager::Instance().IsLoggedIn(); });
    game_.Arrive("Main");
    Shoot("city-logged-in");
    OpenPage("tent", {});
    Shoot("tent-logged-in");
    CloseMenu();
    VisitUserId();
    LoseTheLogin();
}

void Tour::LoseTheLogin() {
    game_.host.network.server = TurnAway;
    EnterLevel(FIRST_LEVEL);
    OpenGrid(FirstLesson());
    game_.TapWhenFree(UNSOLVED_TILE);
    game_.Arrive("BoardScene");
    game_.SolvePuzzle();
    game_.WaitUntil("the message", [this] { return game_.CanTap("Message/Close"); });
    game_.Wait(1s);
    Shoot("board-logged-out");
    game_.Tap("Message/Close");
    game_.Arrive("Tent");
    game_.WaitUntil("the login page", [this] { return game_.CanTap("Submit/LOGIN"); });
    game_.Wait(1s);
    Shoot("tent-logged-out");
    CloseMenu();
}

void Tour::PassTheGate() {
    KeyIn(game_.GateAnswer());
    game_.Wait(1s);
}

void Tour::KeyIn(std::string_view digits) {
    for (const char digit : digits) game_.TapWhenFree(fmt::format("Keypad/{}", digit));
}

void Tour::LogIn() {
    Fill("Login/Username", NAME);
    Fill("Login/Password", PASSWORD);
    game_.TapWhenFree("Submit/LOGIN");
    game_.Wait(1s);
}

// Well filled, the form leads to the gate.
void Tour::SignUp(std::string_view name, std::string_view email, std::string_view password) {
    Fill("Registration/Username", name);
    Fill("Registration/Email", email);
    Fill("Registration/Password", password);
    game_.TapWhenFree("Submit/REGISTER");
    game_.Wait(1s);
}

void Tour::Fill(std::string_view field, std::string_view text) {
    game_.TapWhenFree(field);
    game_.Hit(Key::SelectAll);
    game_.Type(text);
}

}  // namespace quillaby
