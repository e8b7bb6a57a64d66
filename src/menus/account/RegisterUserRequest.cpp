/*
 * Marks a result as failed and adds the message to earlier ones.
 */
#include "menus/account/RegisterUserRequest.h"

namespace quillaby {

ValidationResult& ValidationResult::Failed(std::string message) {
    Result = ERROR;
    Messages.push_back(std::move(message));
    return *this;
}

}  // namespace quillaby
