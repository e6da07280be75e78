#include <packages/OrderedJson.h>

namespace pkg
{

namespace
{

void writeString(QByteArray &out, const QString &text)
{
	out += '"';
	for (const char c : text.toUtf8())
	{
		switch (c)
		{
		case '"': out += "\\\""; break;
		case '\\': out += "\\\\"; break;
		case '\n': out += "\\n"; break;
		case '\r': out += "\\r"; break;
		case '\t': out += "\\t"; break;
		default:
			if (static_cast<unsigned char>(c) < 0x20)
				out += QByteArray("\\u00") + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
			else
				out += c;
		}
	}
	out += '"';
}

} // namespace

OrderedJson OrderedJson::object()
{
	return OrderedJson(OBJECT);
}

OrderedJson OrderedJson::array()
{
	return OrderedJson(ARRAY);
}

OrderedJson::OrderedJson(const QString &text)
	: kind_(STRING)
	, text_(text)
{
}

OrderedJson::OrderedJson(long long number)
	: kind_(NUMBER)
	, number_(number)
{
}

OrderedJson::OrderedJson(bool value)
	: kind_(BOOLEAN)
	, boolean_(value)
{
}

OrderedJson &OrderedJson::insert(const QString &key, const OrderedJson &value)
{
	keys_.append(key);
	values_.push_back(value);
	return *this;
}

OrderedJson &OrderedJson::append(const OrderedJson &value)
{
	values_.push_back(value);
	return *this;
}

QByteArray OrderedJson::toJson() const
{
	QByteArray out;
	write(out, 0);
	return out;
}

void OrderedJson::write(QByteArray &out, int depth) const
{
	switch (kind_)
	{
	case STRING: writeString(out, text_); return;
	case NUMBER: out += QByteArray::number(number_); return;
	case BOOLEAN: out += boolean_ ? "true" : "false"; return;
	case ARRAY:
	case OBJECT: break;
	}
	const char open = kind_ == OBJECT ? '{' : '[';
	const char close = kind_ == OBJECT ? '}' : ']';
	out += open;
	if (values_.empty())
	{
		out += close;
		return;
	}
	const QByteArray indent(depth + 1, '\t');
	for (size_t i = 0; i < values_.size(); i++)
	{
		out += i == 0 ? "\n" : ",\n";
		out += indent;
		if (kind_ == OBJECT)
		{
			writeString(out, keys_[static_cast<int>(i)]);
			out += ": ";
		}
		values_[i].write(out, depth + 1);
	}
	out += '\n';
	out += QByteArray(depth, '\t');
	out += close;
}

} // namespace pkg
