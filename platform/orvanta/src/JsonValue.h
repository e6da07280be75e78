#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvanta
{

// A parsed JSON document, for the engine's own small file formats. Strict RFC 8259 text: no comments,
// no trailing commas; nesting deeper than 200 levels is refused rather than overflowing the stack.
class JsonValue
{
public:
	enum Type
	{
		NUL,
		BOOLEAN,
		NUMBER,
		STRING,
		ARRAY,
		OBJECT,
	};

	// False with "line L, column C: reason" on bad text; the value is then null.
	static bool parse(const std::string &text, JsonValue &value, std::string &error);
	// A document that must be one object of string values, read straight into name/value pairs (in
	// file order) without building a tree: a large flat table costs two strings a member. Anything
	// else is refused like bad text; members are then empty.
	static bool parseStringObject(const std::string &text, std::vector<std::pair<std::string, std::string>> &members,
		std::string &error);

	Type type() const { return type_; }
	bool isNumber() const { return type_ == NUMBER; }
	bool isString() const { return type_ == STRING; }
	bool isArray() const { return type_ == ARRAY; }
	bool isObject() const { return type_ == OBJECT; }

	bool boolean() const { return boolean_; }
	double number() const { return number_; }
	const std::string &string() const { return string_; }
	const std::vector<JsonValue> &array() const { return array_; }
	const std::vector<std::pair<std::string, JsonValue>> &members() const { return members_; }
	// Null when the object has no such member (the last one when the name repeats).
	const JsonValue *member(const char *name) const;
	// False unless the value is a whole number within int range.
	bool toInt(int &result) const;

	// Values made in code, so that a writer can change a document it read and keep the rest of it.
	static JsonValue makeNumber(double value);
	static JsonValue makeString(std::string value);
	static JsonValue makeArray(std::vector<JsonValue> items);
	static JsonValue makeObject();
	// On an object: replaces the member read by member(name), or appends one; anything else is made
	// an empty object first.
	JsonValue &setMember(const std::string &name, JsonValue value);

private:
	friend class JsonParser;

	Type type_ = NUL;
	bool boolean_ = false;
	double number_ = 0.0;
	std::string string_;
	std::vector<JsonValue> array_;
	std::vector<std::pair<std::string, JsonValue>> members_;
};

} // namespace Orvanta
