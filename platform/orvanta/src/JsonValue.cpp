#include "JsonValue.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace Orvanta
{

class JsonParser
{
public:
	explicit JsonParser(const std::string &text) : text_(text) {}

	bool parseDocument(JsonValue &value, std::string &error)
	{
		return wholeDocument([&] { return parseValue(value, 0); }, error);
	}

	bool parseStringObject(std::vector<std::pair<std::string, std::string>> &members, std::string &error)
	{
		return wholeDocument([&] { return parseStringMembers(members); }, error);
	}

private:
	static constexpr int max_depth = 200;

	template <typename Body>
	bool wholeDocument(Body body, std::string &error)
	{
		skipBlanks();
		if (!body())
		{
			error = where() + error_;
			return false;
		}
		skipBlanks();
		if (pos_ != text_.size())
		{
			error = where() + "text after the end of the document";
			return false;
		}
		return true;
	}

	bool parseStringMembers(std::vector<std::pair<std::string, std::string>> &members)
	{
		if (pos_ >= text_.size() || text_[pos_] != '{')
			return failAt("not an object");
		return parseMembers([&](std::string name) {
			if (pos_ >= text_.size() || text_[pos_] != '"')
				return failAt("a value that is not a string");
			members.emplace_back(std::move(name), std::string());
			return parseString(members.back().second);
		});
	}

	bool failAt(const char *reason)
	{
		error_ = reason;
		return false;
	}

	std::string where() const
	{
		int line = 1;
		int column = 1;
		for (size_t i = 0; i < pos_ && i < text_.size(); ++i)
		{
			if (text_[i] == '\n')
			{
				++line;
				column = 1;
			}
			else
			{
				++column;
			}
		}
		return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
	}

	void skipBlanks()
	{
		while (pos_ < text_.size() &&
			(text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
			++pos_;
	}

	bool literal(const char *word)
	{
		const size_t length = std::strlen(word);
		if (text_.compare(pos_, length, word) != 0)
			return failAt("unexpected character");
		pos_ += length;
		return true;
	}

	bool parseValue(JsonValue &value, int depth)
	{
		if (depth > max_depth)
			return failAt("nested too deeply");
		if (pos_ >= text_.size())
			return failAt("unexpected end of text");
		const char c = text_[pos_];
		if (c == '{')
			return parseObject(value, depth);
		if (c == '[')
			return parseArray(value, depth);
		if (c == '"')
		{
			value.type_ = JsonValue::STRING;
			return parseString(value.string_);
		}
		if (c == 't' || c == 'f')
		{
			value.type_ = JsonValue::BOOLEAN;
			value.boolean_ = c == 't';
			return literal(c == 't' ? "true" : "false");
		}
		if (c == 'n')
			return literal("null");
		return parseNumber(value);
	}

	bool parseNumber(JsonValue &value)
	{
		// Checked against the JSON grammar first: from_chars alone would take "01", "+1" or "1.".
		const size_t start = pos_;
		if (pos_ < text_.size() && text_[pos_] == '-')
			++pos_;
		if (pos_ < text_.size() && text_[pos_] == '0')
			++pos_;
		else if (!digits())
			return failAt("bad number");
		if (pos_ < text_.size() && text_[pos_] == '.')
		{
			++pos_;
			if (!digits())
				return failAt("bad number");
		}
		if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E'))
		{
			++pos_;
			if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
				++pos_;
			if (!digits())
				return failAt("bad number");
		}
		// Locale-independent, unlike strtod.
		const auto result = std::from_chars(text_.data() + start, text_.data() + pos_, value.number_);
		if (result.ec != std::errc())
			return failAt("number out of range");
		value.type_ = JsonValue::NUMBER;
		return true;
	}

	bool digits()
	{
		const size_t start = pos_;
		while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
			++pos_;
		return pos_ > start;
	}

	bool hex4(unsigned &code)
	{
		if (pos_ + 4 > text_.size())
			return failAt("bad \\u escape");
		code = 0;
		for (int i = 0; i < 4; ++i)
		{
			const char c = text_[pos_++];
			code <<= 4;
			if (c >= '0' && c <= '9')
				code |= static_cast<unsigned>(c - '0');
			else if (c >= 'a' && c <= 'f')
				code |= static_cast<unsigned>(c - 'a' + 10);
			else if (c >= 'A' && c <= 'F')
				code |= static_cast<unsigned>(c - 'A' + 10);
			else
				return failAt("bad \\u escape");
		}
		return true;
	}

	static void appendUtf8(std::string &out, unsigned code)
	{
		if (code < 0x80)
		{
			out += static_cast<char>(code);
		}
		else if (code < 0x800)
		{
			out += static_cast<char>(0xC0 | (code >> 6));
			out += static_cast<char>(0x80 | (code & 0x3F));
		}
		else if (code < 0x10000)
		{
			out += static_cast<char>(0xE0 | (code >> 12));
			out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (code & 0x3F));
		}
		else
		{
			out += static_cast<char>(0xF0 | (code >> 18));
			out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
			out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (code & 0x3F));
		}
	}

	bool parseString(std::string &out)
	{
		++pos_; // the opening quote
		out.clear();
		while (pos_ < text_.size())
		{
			const char c = text_[pos_++];
			if (c == '"')
				return true;
			if (static_cast<unsigned char>(c) < 0x20)
				return failAt("control character in a string");
			if (c != '\\')
			{
				out += c;
				continue;
			}
			if (pos_ >= text_.size())
				break;
			const char escape = text_[pos_++];
			switch (escape)
			{
			case '"': out += '"'; break;
			case '\\': out += '\\'; break;
			case '/': out += '/'; break;
			case 'b': out += '\b'; break;
			case 'f': out += '\f'; break;
			case 'n': out += '\n'; break;
			case 'r': out += '\r'; break;
			case 't': out += '\t'; break;
			case 'u':
			{
				unsigned code;
				if (!hex4(code))
					return false;
				if (code >= 0xD800 && code <= 0xDBFF)
				{
					unsigned low;
					if (text_.compare(pos_, 2, "\\u") != 0)
						return failAt("lone surrogate in \\u escape");
					pos_ += 2;
					if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
						return failAt("lone surrogate in \\u escape");
					code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
				}
				else if (code >= 0xDC00 && code <= 0xDFFF)
				{
					return failAt("lone surrogate in \\u escape");
				}
				appendUtf8(out, code);
				break;
			}
			default:
				return failAt("bad escape in a string");
			}
		}
		return failAt("unterminated string");
	}

	bool parseArray(JsonValue &value, int depth)
	{
		++pos_;
		value.type_ = JsonValue::ARRAY;
		skipBlanks();
		if (pos_ < text_.size() && text_[pos_] == ']')
		{
			++pos_;
			return true;
		}
		for (;;)
		{
			skipBlanks();
			value.array_.emplace_back();
			if (!parseValue(value.array_.back(), depth + 1))
				return false;
			skipBlanks();
			if (pos_ >= text_.size())
				return failAt("unterminated array");
			const char c = text_[pos_++];
			if (c == ']')
				return true;
			if (c != ',')
				return failAt("expected ',' or ']'");
		}
	}

	bool parseObject(JsonValue &value, int depth)
	{
		value.type_ = JsonValue::OBJECT;
		return parseMembers([&](std::string name) {
			value.members_.emplace_back(std::move(name), JsonValue());
			return parseValue(value.members_.back().second, depth + 1);
		});
	}

	// From the '{' to the '}'; member(name) reads the value that follows the name's ':'.
	template <typename Member>
	bool parseMembers(Member member)
	{
		++pos_;
		skipBlanks();
		if (pos_ < text_.size() && text_[pos_] == '}')
		{
			++pos_;
			return true;
		}
		for (;;)
		{
			skipBlanks();
			if (pos_ >= text_.size() || text_[pos_] != '"')
				return failAt("expected a member name");
			std::string name;
			if (!parseString(name))
				return false;
			skipBlanks();
			if (pos_ >= text_.size() || text_[pos_++] != ':')
				return failAt("expected ':'");
			skipBlanks();
			if (!member(std::move(name)))
				return false;
			skipBlanks();
			if (pos_ >= text_.size())
				return failAt("unterminated object");
			const char c = text_[pos_++];
			if (c == '}')
				return true;
			if (c != ',')
				return failAt("expected ',' or '}'");
		}
	}

	const std::string &text_;
	size_t pos_ = 0;
	std::string error_;
};

bool JsonValue::toInt(int &result) const
{
	if (!isNumber() || number_ != std::floor(number_) || number_ < INT_MIN || number_ > INT_MAX)
		return false;
	result = static_cast<int>(number_);
	return true;
}

bool JsonValue::parse(const std::string &text, JsonValue &value, std::string &error)
{
	value = JsonValue();
	JsonParser parser(text);
	if (parser.parseDocument(value, error))
		return true;
	value = JsonValue();
	return false;
}

bool JsonValue::parseStringObject(const std::string &text, std::vector<std::pair<std::string, std::string>> &members,
	std::string &error)
{
	members.clear();
	JsonParser parser(text);
	if (parser.parseStringObject(members, error))
		return true;
	members.clear();
	return false;
}

const JsonValue *JsonValue::member(const char *name) const
{
	const JsonValue *found = nullptr;
	for (const auto &entry : members_)
		if (entry.first == name)
			found = &entry.second;
	return found;
}

JsonValue JsonValue::makeNumber(double value)
{
	JsonValue made;
	made.type_ = NUMBER;
	made.number_ = value;
	return made;
}

JsonValue JsonValue::makeString(std::string value)
{
	JsonValue made;
	made.type_ = STRING;
	made.string_ = std::move(value);
	return made;
}

JsonValue JsonValue::makeArray(std::vector<JsonValue> items)
{
	JsonValue made;
	made.type_ = ARRAY;
	made.array_ = std::move(items);
	return made;
}

JsonValue JsonValue::makeObject()
{
	JsonValue made;
	made.type_ = OBJECT;
	return made;
}

JsonValue &JsonValue::setMember(const std::string &name, JsonValue value)
{
	if (type_ != OBJECT)
		*this = makeObject();
	// The last of a repeated name is the one readers see.
	for (auto it = members_.rbegin(); it != members_.rend(); ++it)
		if (it->first == name)
		{
			it->second = std::move(value);
			return it->second;
		}
	members_.emplace_back(name, std::move(value));
	return members_.back().second;
}

} // namespace Orvanta
