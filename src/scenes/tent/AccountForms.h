#pragma once

#include "menus/frame/MenuScript.h"

namespace quillaby {

// The account menu's pages that are typed into.

void AddLoginPage(MenuScript& menu);
void AddRegistrationPage(MenuScript& menu);
void AddParentalGatePage(MenuScript& menu);

}  // namespace quillaby
