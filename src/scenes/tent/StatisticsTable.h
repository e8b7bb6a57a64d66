/*
 * Declares the call that adds the statistics page to a menu.
 */
#pragma once

#include "menus/frame/MenuScript.h"

namespace quillaby {

void AddStatisticsPage(MenuScript& menu);

}  // namespace quillaby
