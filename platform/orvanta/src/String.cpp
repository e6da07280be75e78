#include <Orvanta/String.h>

#include "TextHelpers.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Orvanta
{

bool String::startsWith(const char *prefix) const
{
	const size_t length = prefix ? std::strlen(prefix) : 0;
	return data_.size() >= length && data_.compare(0, length, prefix ? prefix : "") == 0;
}

bool String::endsWith(const char *suffix) const
{
	const size_t length = suffix ? std::strlen(suffix) : 0;
	return data_.size() >= length && data_.compare(data_.size() - length, length, suffix ? suffix : "") == 0;
}

String String::format(const char *fmt, ...)
{
	if (!fmt)
		return String();
	va_list args;
	va_start(args, fmt);
	va_list copy;
	va_copy(copy, args);
	char small[256];
	const int needed = std::vsnprintf(small, sizeof(small), fmt, args);
	va_end(args);
	String result;
	if (needed < 0)
	{
		va_end(copy);
		return result;
	}
	if (static_cast<size_t>(needed) < sizeof(small))
	{
		result.data_.assign(small, static_cast<size_t>(needed));
	}
	else
	{
		result.data_.resize(static_cast<size_t>(needed));
		std::vsnprintf(&result.data_[0], static_cast<size_t>(needed) + 1, fmt, copy);
	}
	va_end(copy);
	return result;
}

String String::normalizePath(const String &path)
{
	std::string text = path.str();
	for (char &c : text)
		if (c == '\\')
			c = '/';
	if (text.empty())
		return String();

	const bool absolute = text[0] == '/';
	bool trailing = text.back() == '/';
	std::vector<std::string> parts;
	size_t start = 0;
	while (start <= text.size())
	{
		size_t end = text.find('/', start);
		if (end == std::string::npos)
			end = text.size();
		const std::string part = text.substr(start, end - start);
		const bool last = end == text.size();
		if (part == ".")
		{
			trailing = trailing || last;
		}
		else if (part == "..")
		{
			// A leading ".." of a relative path cannot be folded and stays; at the root it is dropped.
			if (!parts.empty() && parts.back() != "..")
				parts.pop_back();
			else if (!absolute)
				parts.push_back(part);
			trailing = trailing || last;
		}
		else if (!part.empty())
		{
			parts.push_back(part);
		}
		start = end + 1;
	}

	std::string result = absolute ? "/" : "";
	for (size_t i = 0; i < parts.size(); ++i)
	{
		if (i > 0)
			result += '/';
		result += parts[i];
	}
	if (trailing && !parts.empty())
		result += '/';
	return String(std::move(result));
}

String String::pathname(const String &path)
{
	const size_t slash = path.str().find_last_of("/\\");
	return slash == std::string::npos ? String() : String(path.str().substr(0, slash + 1));
}

String String::basename(const String &path)
{
	const std::string &text = path.str();
	size_t start = text.size();
	while (start > 0 && text[start - 1] != '/' && text[start - 1] != '\\')
		--start;
	return start == 0 ? path : String(text.substr(start));
}

String String::filename(const String &path)
{
	const std::string name = basename(path).str();
	const size_t dot = name.rfind('.');
	return dot == std::string::npos ? String(name) : String(name.substr(0, dot));
}

String String::extension(const String &path)
{
	const std::string &text = path.str();
	const size_t separator = text.find_last_of("/\\");
	const size_t dot = text.rfind('.');
	if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
		return String();
	return String(text.substr(dot + 1));
}

String String::joinPaths(const String &folder, const String &name)
{
	if (folder.empty())
		return name;
	std::string left = folder.str();
	while (!left.empty() && (left.back() == '/' || left.back() == '\\'))
		left.pop_back();
	size_t skip = 0;
	while (skip < name.str().size() && (name.str()[skip] == '/' || name.str()[skip] == '\\'))
		++skip;
	return String(left + "/" + name.str().substr(skip));
}

Vector<String> String::split(const String &text, const char *separators)
{
	Vector<String> pieces;
	const std::string &s = text.str();
	if (!separators || !*separators)
	{
		if (!s.empty())
			pieces.append(text);
		return pieces;
	}
	size_t start = 0;
	while (start < s.size())
	{
		size_t end = s.find_first_of(separators, start);
		if (end == std::string::npos)
			end = s.size();
		if (end > start)
			pieces.append(String(s.substr(start, end - start)));
		start = end + 1;
	}
	return pieces;
}

String String::itoa(int value, int base)
{
	if (base < 2 || base > 36)
		return String();
	static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
	// Widened first so that the most negative int has a magnitude.
	long long magnitude = value;
	const bool negative = magnitude < 0;
	if (negative)
		magnitude = -magnitude;
	std::string reversed;
	do
	{
		reversed += digits[magnitude % base];
		magnitude /= base;
	} while (magnitude > 0);
	if (negative)
		reversed += '-';
	return String(std::string(reversed.rbegin(), reversed.rend()));
}

String String::normalizeDirPath(const String &path)
{
	String normalized = normalizePath(path);
	if (!normalized.empty() && !normalized.endsWith("/"))
		normalized += '/';
	return normalized;
}

String String::dirname(const String &path)
{
	return pathname(path);
}

String String::relname(const String &base, const String &path)
{
	const String folder = normalizeDirPath(base);
	const String normalized = normalizePath(path);
	if (folder.empty() || !normalized.startsWith(folder.get()))
	{
		// The base itself, given with or without its trailing '/', is the empty relative path.
		return normalized + "/" == folder ? String() : path;
	}
	return String(normalized.str().substr(folder.str().size()));
}

String String::removeExtension(const String &path)
{
	const std::string &text = path.str();
	const size_t slash = text.find_last_of("/\\");
	const size_t dot = text.rfind('.');
	if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
		return path;
	return String(text.substr(0, dot));
}

int String::atoi(const char *text)
{
	if (!text)
		return 0;
	const long value = std::strtol(text, nullptr, 10);
	if (value > INT_MAX)
		return INT_MAX;
	if (value < INT_MIN)
		return INT_MIN;
	return static_cast<int>(value);
}

double String::atod(const char *input)
{
	if (!input)
		return 0.0;
	while (text::isBlank(*input))
		++input;
	if (*input == '+')
		++input;
	// Not strtod: the host's locale may want a decimal comma.
	double value = 0.0;
	std::from_chars(input, input + std::strlen(input), value);
	return value;
}

String String::trim(const String &text, const char *characters)
{
	if (!characters)
		return String(text::trimmed(text.str()));
	const size_t begin = text.str().find_first_not_of(characters);
	if (begin == std::string::npos)
		return String();
	const size_t end = text.str().find_last_not_of(characters);
	return String(text.str().substr(begin, end - begin + 1));
}

String String::trimLast(const String &text, const char *characters)
{
	if (!characters || !*characters)
		return text;
	const size_t end = text.str().find_last_not_of(characters);
	return end == std::string::npos ? String() : String(text.str().substr(0, end + 1));
}

String String::time(long long microseconds)
{
	// The magnitude is taken unsigned so that the most negative value has one.
	const bool negative = microseconds < 0;
	const unsigned long long us =
		negative ? 0ULL - static_cast<unsigned long long>(microseconds) : static_cast<unsigned long long>(microseconds);
	const char *sign = negative ? "-" : "";
	// Truncated, not rounded: 999999us must not read "1000ms".
	if (us < 1000ULL)
		return format("%s%lluus", sign, us);
	if (us < 1000000ULL)
		return format("%s%llums", sign, us / 1000ULL);
	const unsigned long long ms = us / 1000ULL;
	const unsigned long long seconds = ms / 1000ULL;
	if (seconds < 60ULL)
		return format("%s%llu.%03llus", sign, seconds, ms % 1000ULL);
	if (seconds < 3600ULL)
		return format("%s%llum %llu.%03llus", sign, seconds / 60ULL, seconds % 60ULL, ms % 1000ULL);
	return format("%s%lluh %llum %llus", sign, seconds / 3600ULL, seconds / 60ULL % 60ULL, seconds % 60ULL);
}

String String::memory(unsigned long long bytes)
{
	if (bytes < 1024ULL)
		return format("%llu B", bytes);
	static const char *const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
	double value = static_cast<double>(bytes) / 1024.0;
	int unit = 0;
	// Rounded to its printed precision first, so that 1023.99 KB reads "1.0 MB", not "1024.0 KB".
	for (;;)
	{
		const double scale = unit >= 2 ? 100.0 : 10.0;
		const double shown = std::round(value * scale) / scale;
		if (shown < 1024.0 || unit == 5)
		{
			value = shown;
			break;
		}
		value /= 1024.0;
		++unit;
	}
	return format(unit >= 2 ? "%.2f %s" : "%.1f %s", value, units[unit]);
}

String String::prettyFormat(const String &name, bool with_prefix)
{
	std::vector<std::string> words;
	std::string word;
	const std::string &text = name.str();
	for (size_t i = 0; i < text.size(); ++i)
	{
		const unsigned char c = static_cast<unsigned char>(text[i]);
		if (c == '_' || c == ' ')
		{
			if (!word.empty())
				words.push_back(word);
			word.clear();
			continue;
		}
		// "nodeRemoved" is two words; "KEY" stays one.
		if (std::isupper(c) && !word.empty() && std::islower(static_cast<unsigned char>(word.back())))
		{
			words.push_back(word);
			word.clear();
		}
		word += static_cast<char>(c);
	}
	if (!word.empty())
		words.push_back(word);

	std::string result;
	const size_t first = !with_prefix && words.size() > 1 ? 1 : 0;
	for (size_t i = first; i < words.size(); ++i)
	{
		std::string w = words[i];
		for (char &c : w)
			c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
		w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
		if (!result.empty())
			result += ' ';
		result += w;
	}
	return String(std::move(result));
}

} // namespace Orvanta
