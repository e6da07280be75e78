#include <Orvanta/String.h>

#include <cstdarg>
#include <cstdio>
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
	const size_t slash = path.str().find_last_of("/\\");
	return slash == std::string::npos ? path : String(path.str().substr(slash + 1));
}

String String::filename(const String &path)
{
	const std::string name = basename(path).str();
	const size_t dot = name.rfind('.');
	return dot == std::string::npos ? String(name) : String(name.substr(0, dot));
}

String String::extension(const String &path)
{
	const std::string name = basename(path).str();
	const size_t dot = name.rfind('.');
	return dot == std::string::npos ? String() : String(name.substr(dot + 1));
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

} // namespace Orvanta
