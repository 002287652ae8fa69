#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// `text` without the white space at its ends.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included; an empty text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace Engine
