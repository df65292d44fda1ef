#pragma once
// Letter case of plain (ASCII) text, as names of sections, keys, effects,
// themes and file extensions are compared.

#include <string>
#include <string_view>

namespace quillon {

std::string LowerCase(std::string text);
std::string UpperCase(std::string text);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);
// At least one letter, and nothing but letters of the ASCII alphabet.
bool AllLetters(std::string_view text);
// UTF-8 text in Unicode capitals ("Ärger σ" -> "ÄRGER Σ"), the way file
// systems that fold case compare names (exFAT by its up-case table, FAT by
// the ASCII letters it allows): two names one of them takes for the same
// give the same text. Bytes that are no UTF-8 stay as they are.
std::string FoldedCase(std::string_view text);

} // namespace quillon
