#include <Orvanta/Variable.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Orvanta
{

namespace
{

// from_chars takes no '+'; a text that is anything but the number (blanks included) is refused.
const char *skipPlus(const std::string &text)
{
	const char *begin = text.data();
	if (text.size() > 1 && begin[0] == '+' && begin[1] != '-')
		++begin;
	return begin;
}

int intOfText(const std::string &text)
{
	const char *begin = skipPlus(text);
	const char *end = text.data() + text.size();
	long long value = 0;
	const std::from_chars_result result = std::from_chars(begin, end, value);
	if (result.ptr != end || begin == end)
		return 0;
	if (result.ec == std::errc::result_out_of_range)
		return *begin == '-' ? INT_MIN : INT_MAX;
	if (result.ec != std::errc())
		return 0;
	if (value > INT_MAX)
		return INT_MAX;
	if (value < INT_MIN)
		return INT_MIN;
	return static_cast<int>(value);
}

float floatOfText(const std::string &text)
{
	const char *begin = skipPlus(text);
	const char *end = text.data() + text.size();
	double value = 0.0;
	const std::from_chars_result result = std::from_chars(begin, end, value);
	if (result.ptr != end || begin == end || result.ec != std::errc())
		return 0.0f;
	// Narrowing a double beyond the float range is undefined; it reads as the infinity it is.
	if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
		return value < 0.0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
	return static_cast<float>(value);
}

int intOfFloat(float value)
{
	if (std::isnan(value))
		return 0;
	// 2^31 is exact in a float; INT_MAX is not.
	if (value >= 2147483648.0f)
		return INT_MAX;
	if (value <= -2147483648.0f)
		return INT_MIN;
	return static_cast<int>(value);
}

} // namespace

Variable::Variable(int value) : type_(TYPE_INT), int_(value)
{
}

Variable::Variable(float value) : type_(TYPE_FLOAT), float_(value)
{
}

Variable::Variable(const char *value) : type_(TYPE_STRING), string_(value ? value : "")
{
}

Variable::Variable(const String &value) : type_(TYPE_STRING), string_(value)
{
}

Variable Variable::object(std::shared_ptr<void> ptr, const char *type_name)
{
	Variable variable;
	if (!ptr)
		return variable;
	variable.type_ = TYPE_OBJECT;
	variable.object_ = std::move(ptr);
	variable.type_name_ = String(type_name ? type_name : "");
	return variable;
}

int Variable::getInt() const
{
	switch (type_)
	{
	case TYPE_INT:
		return int_;
	case TYPE_FLOAT:
		return intOfFloat(float_);
	case TYPE_STRING:
		return intOfText(string_.str());
	default:
		return 0;
	}
}

float Variable::getFloat() const
{
	switch (type_)
	{
	case TYPE_INT:
		return static_cast<float>(int_);
	case TYPE_FLOAT:
		return float_;
	case TYPE_STRING:
		return floatOfText(string_.str());
	default:
		return 0.0f;
	}
}

String Variable::getString() const
{
	switch (type_)
	{
	case TYPE_INT:
		return String(std::to_string(int_));
	case TYPE_FLOAT:
	{
		char buffer[64];
		const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), float_);
		return String(buffer, static_cast<size_t>(result.ptr - buffer));
	}
	case TYPE_STRING:
		return string_;
	default:
		return String();
	}
}

const char *Variable::getTypeName() const
{
	return type_ == TYPE_OBJECT ? type_name_.get() : "";
}

} // namespace Orvanta
