#include <zedaraveri/deps/ScriptParser.h>

#include <cstring>
#include <string>

namespace deps
{

namespace utils
{

Orvanta::Vector<Orvanta::String> getScriptExtensions()
{
	Orvanta::Vector<Orvanta::String> extensions;
	extensions.append("osc");
	extensions.append("h");
	extensions.append("c");
	extensions.append("cpp");
	return extensions;
}

} // namespace utils

Orvanta::Vector<Orvanta::OGUID> ScriptParser::findFilesInQuotedStrings(
	const Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> &names, const char *text)
{
	return findFilesInQuotedStrings(names, text, text ? std::strlen(text) : 0);
}

void ScriptParser::details::forEachQuotedString(const char *text, size_t length,
	const std::function<void(const char *content, size_t size)> &visit)
{
	if (!text)
		return;
	std::string literal;
	size_t i = 0;
	while (i < length)
	{
		if (text[i] == '\'')
		{
			// A character literal ('"', '\"') holds a quote that opens no string.
			const size_t end = i + 1 < length && text[i + 1] == '\\' ? i + 3 : i + 2;
			i = end < length && text[end] == '\'' ? end + 1 : i + 1;
			continue;
		}
		if (text[i] != '"')
		{
			++i;
			continue;
		}
		literal.clear();
		size_t j = i + 1;
		bool closed = false;
		for (; j < length; ++j)
		{
			const char c = text[j];
			if (c == '\\' && j + 1 < length)
			{
				literal += text[++j];
				continue;
			}
			if (c == '"')
			{
				closed = true;
				break;
			}
			if (c == '\n')
				break; // a string literal never spans a line; resynchronise on the next quote
			literal += c;
		}
		if (!closed)
		{
			i = j;
			continue;
		}
		visit(literal.data(), literal.size());
		i = j + 1;
	}
}

void ScriptParser::details::parseQuotedStrings(const char *text, int length, Orvanta::Vector<Orvanta::String> &out)
{
	if (length <= 0)
		return;
	forEachQuotedString(text, static_cast<size_t>(length),
		[&out](const char *content, size_t size) { out.append(Orvanta::String(content, size)); });
}

Orvanta::Vector<Orvanta::OGUID> ScriptParser::findFilesInQuotedStrings(
	const Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> &names, const char *text, size_t length)
{
	Orvanta::Vector<Orvanta::OGUID> found;
	if (!text || names.empty())
		return found;
	details::forEachQuotedString(text, length, [&](const char *content, size_t size) {
		if (size == 0)
			return;
		const auto it = names.find(Orvanta::String(content, size));
		if (it != names.end())
			found.append(it->second);
	});
	return found;
}

} // namespace deps
