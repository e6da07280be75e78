#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Orvanta
{

namespace
{

void appendIndent(std::string &out, int depth)
{
	out.append(static_cast<size_t>(depth) * 4, ' ');
}

void appendString(std::string &out, const std::string &text)
{
	out += '"';
	for (const char c : text)
	{
		switch (c)
		{
		case '"': out += "\\\""; break;
		case '\\': out += "\\\\"; break;
		case '\b': out += "\\b"; break;
		case '\f': out += "\\f"; break;
		case '\n': out += "\\n"; break;
		case '\r': out += "\\r"; break;
		case '\t': out += "\\t"; break;
		default:
			if (static_cast<unsigned char>(c) < 0x20)
			{
				char escaped[8];
				std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
				out += escaped;
			}
			else
				out += c;
		}
	}
	out += '"';
}

void appendNumber(std::string &out, double value)
{
	if (!std::isfinite(value))
	{
		out += "null";
		return;
	}
	// Shortest round trip and locale-independent, unlike printf.
	char buffer[64];
	const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
	out.append(buffer, result.ptr);
}

void appendValue(std::string &out, const JsonValue &value, int depth)
{
	switch (value.type())
	{
	case JsonValue::NUL: out += "null"; break;
	case JsonValue::BOOLEAN: out += value.boolean() ? "true" : "false"; break;
	case JsonValue::NUMBER: appendNumber(out, value.number()); break;
	case JsonValue::STRING: appendString(out, value.string()); break;
	case JsonValue::ARRAY:
		if (value.array().empty())
		{
			out += "[]";
			break;
		}
		out += "[\n";
		for (size_t i = 0; i < value.array().size(); ++i)
		{
			appendIndent(out, depth + 1);
			appendValue(out, value.array()[i], depth + 1);
			out += i + 1 < value.array().size() ? ",\n" : "\n";
		}
		appendIndent(out, depth);
		out += ']';
		break;
	case JsonValue::OBJECT:
		if (value.members().empty())
		{
			out += "{}";
			break;
		}
		out += "{\n";
		for (size_t i = 0; i < value.members().size(); ++i)
		{
			const auto &member = value.members()[i];
			appendIndent(out, depth + 1);
			appendString(out, member.first);
			out += ": ";
			appendValue(out, member.second, depth + 1);
			out += i + 1 < value.members().size() ? ",\n" : "\n";
		}
		appendIndent(out, depth);
		out += '}';
		break;
	}
}

} // namespace

std::string writeJsonText(const JsonValue &value)
{
	std::string out;
	appendValue(out, value, 0);
	out += '\n';
	return out;
}

} // namespace Orvanta
