#include "StoredValuesCheck.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace stored_values_check
{

namespace
{

// Nested lists and maps deeper than this are not written by the editor; the limit keeps the check's
// own recursion (and Qt's) shallow.
const int MAX_DEPTH = 16;

// Type numbers of Qt 5's QMetaType, as Qt reads them from a stream of version 4.0.
enum StoredType : quint32
{
	INVALID = 0,
	BOOL = 1,
	INT = 2,
	UINT = 3,
	LONG_LONG = 4,
	ULONG_LONG = 5,
	DOUBLE = 6,
	VARIANT_MAP = 8,
	VARIANT_LIST = 9,
	STRING = 10,
	STRING_LIST = 11,
	BYTE_ARRAY = 12,
	RECT = 19,
	RECT_F = 20,
	SIZE = 21,
	SIZE_F = 22,
	POINT = 25,
	POINT_F = 26,
	VARIANT_HASH = 28,
	FLOAT = 38,
};

class PayloadCheck
{
public:
	explicit PayloadCheck(const QByteArray &payload)
		: data_(payload.constData())
		, left_(payload.size())
	{
	}

	QString problem() const { return problem_; }

	bool variant(int depth)
	{
		if (depth > MAX_DEPTH)
			return fail(QStringLiteral("values nested deeper than %1 levels").arg(MAX_DEPTH));
		quint32 type = 0;
		if (!number(&type))
			return false;
		// Qt's own translation of the type numbers of version 4.0 streams; 127 names a custom type,
		// 75 to 86 are widget and painting types.
		if (type >= 128)
			type -= 97;
		else if (type >= 75)
			return fail(QStringLiteral("a value of type %1, which the settings never hold").arg(type));
		switch (type)
		{
		case INVALID:
			return text(); // an empty value carries an empty text
		case BOOL:
			return take(1);
		case INT:
		case UINT:
		case FLOAT: // four bytes in a version 4.0 stream
			return take(4);
		case LONG_LONG:
		case ULONG_LONG:
		case DOUBLE:
		case SIZE:
		case POINT:
			return take(8);
		case RECT:
		case SIZE_F:
		case POINT_F:
			return take(16);
		case RECT_F:
			return take(32);
		case STRING:
			return text();
		case BYTE_ARRAY:
			return bytes();
		case STRING_LIST:
			return items(4, [this] { return text(); });
		case VARIANT_LIST:
			return items(4, [this, depth] { return variant(depth + 1); });
		case VARIANT_MAP:
		case VARIANT_HASH:
			return items(8, [this, depth] { return text() && variant(depth + 1); });
		default:
			return fail(QStringLiteral("a value of type %1, which the settings never hold").arg(type));
		}
	}

private:
	bool fail(const QString &problem)
	{
		if (problem_.isEmpty())
			problem_ = problem;
		return false;
	}

	bool take(qint64 count)
	{
		if (count > left_)
			return fail(QStringLiteral("a value cut short"));
		data_ += count;
		left_ -= count;
		return true;
	}

	bool number(quint32 *value)
	{
		if (left_ < 4)
			return fail(QStringLiteral("a value cut short"));
		*value = qFromBigEndian<quint32>(data_);
		return take(4);
	}

	// A length in bytes, 0xffffffff for a null text or array.
	bool sized(bool even)
	{
		quint32 size = 0;
		if (!number(&size))
			return false;
		if (size == 0xffffffffu)
			return true;
		if (size > left_ || (even && size % 2 != 0))
			return fail(QStringLiteral("a value claiming %1 bytes, more than the %2 left").arg(size).arg(left_));
		return take(size);
	}
	bool text() { return sized(true); }
	bool bytes() { return sized(false); }

	// A count, then that many items of at least minimumSize bytes each.
	template <class Item>
	bool items(qint64 minimumSize, Item item)
	{
		quint32 count = 0;
		if (!number(&count))
			return false;
		if (count > left_ / minimumSize)
			return fail(QStringLiteral("a list claiming %1 entries, more than its %2 bytes can hold").arg(count).arg(left_));
		for (quint32 i = 0; i < count; ++i)
			if (!item())
				return false;
		return true;
	}

	const char *data_;
	qint64 left_;
	QString problem_;
};

bool isSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
	return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line, found as Qt's INI reader finds it: quotes and escaped line breaks continue it,
// a ';' outside quotes ends it, a ';' that starts it makes a comment. False at the end of the data.
bool readLine(const QByteArray &data, int &position, int &lineStart, int &lineLength, int &equalsPosition)
{
	const int size = data.size();
	bool inQuotes = false;
	equalsPosition = -1;
	lineStart = position;
	while (lineStart < size && isSpace(data.at(lineStart)))
		++lineStart;
	int i = lineStart;
	while (i < size)
	{
		char c = data.at(i);
		while (!isSpecial(c))
		{
			if (++i == size)
				goto done;
			c = data.at(i);
		}
		++i;
		if (c == '=')
		{
			if (!inQuotes && equalsPosition == -1)
				equalsPosition = i - 1;
		}
		else if (c == '\n' || c == '\r')
		{
			if (i == lineStart + 1)
				++lineStart;
			else if (!inQuotes)
			{
				--i;
				goto done;
			}
		}
		else if (c == '\\')
		{
			if (i < size)
			{
				const char escaped = data.at(i++);
				if (i < size)
				{
					const char next = data.at(i);
					if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
						++i;
				}
			}
		}
		else if (c == '"')
		{
			inQuotes = !inQuotes;
		}
		else // ';'
		{
			if (i == lineStart + 1)
			{
				while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
					++i;
				while (i < size && isSpace(data.at(i)))
					++i;
				lineStart = i;
			}
			else if (!inQuotes)
			{
				--i;
				goto done;
			}
		}
	}
done:
	position = i;
	lineLength = i - lineStart;
	return lineLength > 0;
}

void chopTrailingSpaces(QString &text, int limit)
{
	int n = text.size() - 1;
	while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
		text.truncate(n--);
}

int digitValue(char c, int base)
{
	int value = -1;
	if (c >= '0' && c <= '9')
		value = c - '0';
	else if (c >= 'a' && c <= 'f')
		value = c - 'a' + 10;
	else if (c >= 'A' && c <= 'F')
		value = c - 'A' + 10;
	return value < base ? value : -1;
}

// The strings of one value as Qt's INI reader unescapes them (its default, Latin-1 reading): the
// entries of a comma list, or the one string.
QStringList unescapedValue(const QByteArray &data, int from, int to)
{
	static const char codes[] = "abfnrtv\"?'\\";
	static const char meanings[] = "\a\b\f\n\r\t\v\"?'\\";
	QStringList list;
	QString current;
	bool inQuotes = false;
	bool quoted = false;
	int i = from;
	const auto skipSpaces = [&] {
		while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
			++i;
	};
	skipSpaces();
	int chopLimit = 0;
	bool cutAtEscape = false;
	while (i < to)
	{
		const char c = data.at(i);
		if (c == '\\')
		{
			if (++i >= to)
			{
				cutAtEscape = true;
				break;
			}
			const char escaped = data.at(i++);
			const char *code = escaped != '\0' ? std::strchr(codes, escaped) : nullptr;
			const int base = escaped == 'x' ? 16 : (escaped >= '0' && escaped <= '7' ? 8 : 0);
			if (code)
			{
				current += QLatin1Char(meanings[code - codes]);
			}
			else if (base == 16 && i < to && digitValue(data.at(i), 16) >= 0)
			{
				uint value = 0;
				while (i < to && digitValue(data.at(i), 16) >= 0)
					value = (value << 4) + uint(digitValue(data.at(i++), 16));
				current += QChar(ushort(value & 0xffff));
			}
			else if (base == 8)
			{
				uint value = uint(escaped - '0');
				while (i < to && digitValue(data.at(i), 8) >= 0)
					value = (value << 3) + uint(digitValue(data.at(i++), 8));
				current += QChar(ushort(value & 0xffff));
			}
			else if (escaped == 'x' && i >= to)
			{
				cutAtEscape = true;
				break;
			}
			else if (escaped == '\n' || escaped == '\r')
			{
				if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != escaped)
					++i;
			}
			// any other escaped character is dropped
			chopLimit = current.size();
		}
		else if (c == '"')
		{
			++i;
			quoted = true;
			inQuotes = !inQuotes;
			if (!inQuotes)
				skipSpaces();
			chopLimit = current.size();
		}
		else if (c == ',' && !inQuotes)
		{
			if (!quoted)
				chopTrailingSpaces(current, chopLimit);
			list.append(current);
			current.clear();
			quoted = false;
			++i;
			skipSpaces();
			chopLimit = 0;
		}
		else
		{
			int j = i + 1;
			while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
				++j;
			current += QString::fromLatin1(data.constData() + i, j - i);
			i = j;
		}
	}
	if (!quoted && !cutAtEscape)
		chopTrailingSpaces(current, chopLimit);
	list.append(current);
	return list;
}

// Why one binary value, the bytes between "@Variant(" and ")", cannot be decoded safely; "" when it can.
QString problemOfVariant(const QByteArray &payload)
{
	PayloadCheck check(payload);
	return check.variant(0) ? QString() : check.problem();
}

int lineNumber(const QByteArray &data, int position)
{
	return int(std::count(data.constBegin(), data.constBegin() + position, '\n')) + 1;
}

} // namespace

QString problemOfIniFile(const QByteArray &bytes)
{
	static const QString variantPrefix = QStringLiteral("@Variant(");
	static const QString dateTimePrefix = QStringLiteral("@DateTime(");
	int position = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
	int lineStart = 0;
	int lineLength = 0;
	int equalsPosition = -1;
	while (readLine(bytes, position, lineStart, lineLength, equalsPosition))
	{
		// Section lines hold no value Qt decodes; a '=' in one is checked all the same.
		if (equalsPosition < 0)
			continue;
		for (const QString &value : unescapedValue(bytes, equalsPosition + 1, lineStart + lineLength))
		{
			QString problem;
			if (value.startsWith(dateTimePrefix))
				problem = QStringLiteral("a date, which the settings never hold");
			else if (value.startsWith(variantPrefix))
			{
				// Qt hands its decoder the closing ')' too; a value that fits without it fits with it.
				const int end = value.endsWith(QLatin1Char(')')) ? value.size() - 1 : value.size();
				problem = problemOfVariant(value.mid(variantPrefix.size(), end - variantPrefix.size()).toLatin1());
			}
			if (!problem.isEmpty())
				return QStringLiteral("line %1: %2").arg(lineNumber(bytes, lineStart)).arg(problem);
		}
	}
	return QString();
}

} // namespace stored_values_check
