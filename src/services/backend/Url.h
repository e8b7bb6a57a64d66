#pragma once

#include <string>
#include <string_view>

namespace quillaby {

namespace Url {

/// The host of a web address, or of a bare "host:port", in lower case and without the port.
std::string HostName(std::string_view address);

/// Makes any text safe as the value of a query parameter.
std::string PercentEncode(std::string_view text);

}  // namespace Url

}  // namespace quillaby
