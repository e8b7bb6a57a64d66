/*
 * Checks the three entries of the registration form, sends them to the backend and then logs in
 * with the same name and password. Register trims and validates, then leaves the request with the
 * menu's parental gate, whose success action calls Send. Faults in the entries, the request or the
 * login end in Fail, which shows their keys. The loading object doubles as the busy flag: Send
 * switches it on, and the login's answer or Fail switches it off.
 */
#include "menus/account/RegistrationScript.h"

#include <algorithm>
#include <string_view>

#include "core/EDebug.h"
#include "runtime/base/Text.h"
#include "services/account/LoginManager.h"
#include "services/outreach/AttributionManager.h"

namespace quillaby {
namespace {

// The entries are scanned by hand: `std::regex` recurses for every letter, and a long paste overflows its stack.

bool HasAnyOf(std::u32string_view text, std::u32string_view letters) {
    return text.find_first_of(letters) != std::u32string_view::npos;
}

bool HasWhiteSpace(std::u32string_view text) {
    return HasAnyOf(text, U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000") ||
           std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= U'\u2000' && c <= U'\u200A'; });
}

/// Not too long, and without the mark that decoding leaves for bytes that are no text.
bool IsPlausibleEntry(std::u32string_view text) {
    return text.size() <= RegistrationScript::MAX_CHAR && !HasAnyOf(text, U"\uFFFD");
}

// The last search wants one letter that is no digit. It turns down "12345", and an empty name too,
// which therefore needs no check of its own.
bool IsLegalUsername(std::u32string_view name) {
    return IsPlausibleEntry(name) && !HasWhiteSpace(name) && !HasAnyOf(name, U"<%>#()\\") &&
           name.find_first_not_of(U"0123456789") != std::u32string_view::npos;
}

/// Something, an @, and a domain with a dot inside it.
bool IsLegalEmail(std::u32string_view address) {
    const std::size_t at = address.find(U'@');
    // Must come before the domain is cut out: without an @, at + 1 would wrap to 0 and the whole
    // address would count as the domain.
    if (!IsPlausibleEntry(address) || HasWhiteSpace(address) || at == 0 || at == std::u32string_view::npos) {
        return false;
    }
    const std::u32string_view domain = address.substr(at + 1);
    // The dot may be neither first nor last: "b.c" passes, ".com" and "com." do not. The size test
    // also keeps size() - 2 from wrapping below zero.
    return domain.size() > 2 && !HasAnyOf(domain, U"@") && HasAnyOf(domain.substr(1, domain.size() - 2), U".");
}

bool IsLegalPassword(std::u32string_view password) {
    return IsPlausibleEntry(password) && password.size() >= RegistrationScript::MIN_PASSWORD_CHAR;
}

}  // namespace

void RegistrationScript::Register() {
    if (loading->IsActive()) return;
    error->Object().SetActive(false);
    const RegisterUserRequest request{Text::Trim(UsernameField->Value()), Text::Trim(EmailField->Value()),
                                      Text::Trim(PasswordField->Value())};
    const ValidationResult validation = Validate(request);
    if (validation.Result != ValidationResult::OK) return Fail(validation.Messages);
    // The request is captured by copy, because the gate may answer long after this call has
    // returned.
    menu->WithParentControl([this, request] { Send(request); }, [] { EDebug::Log("Parent Control Error"); });
}

// Lengths are counted in decoded letters, not in bytes, so an accented letter counts no more than
// a plain one.
ValidationResult RegistrationScript::Validate(const RegisterUserRequest& request) {
    ValidationResult result = ValidationResult::ok();
    if (!IsLegalUsername(Text::Decode(request.username))) result.Failed(ERROR_ILLEGAL_USERNAME);
    if (!IsLegalEmail(Text::Decode(request.email))) result.Failed(ERROR_ILLEGAL_EMAIL);
    if (!IsLegalPassword(Text::Decode(request.password))) result.Failed(ERROR_PASSWORD);
    return result;
}

void RegistrationScript::Send(const RegisterUserRequest& request) {
    AttributionManager::Instance().Register();
    loading->SetActive(true);
    HttpManager::Instance().Post("/api/register", Json::ToText(request),
                                 WhileAlive(*this, [this, request](const std::string&) { LogIn(request); }),
                                 WhileAlive(*this, [this](const Error& failure) { Fail({failure.Key}); }));
}

// Loading is still on from Send, so Register stays blocked until the login is answered too.
void RegistrationScript::LogIn(const RegisterUserRequest& request) {
    LoginManager::Instance().Login(request.username, request.password,
                                   WhileAlive(*this, [this](const std::string&) { loading->SetActive(false); }),
                                   WhileAlive(*this, [this](const Error& failure) { Fail({failure.Key}); }), this);
}

void RegistrationScript::Fail(const std::vector<std::string>& errorKeys) const {
    loading->SetActive(false);
    error->Object().SetActive(true);
    error->SetTexts(errorKeys);
}

}  // namespace quillaby
