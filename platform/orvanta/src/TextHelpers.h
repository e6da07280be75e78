#pragma once

#include <string>

namespace Orvanta
{
namespace text
{

inline bool isBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline std::string trimmed(const std::string &text)
{
	size_t begin = 0;
	size_t end = text.size();
	while (begin < end && isBlank(text[begin]))
		++begin;
	while (end > begin && isBlank(text[end - 1]))
		--end;
	return text.substr(begin, end - begin);
}

} // namespace text
} // namespace Orvanta
