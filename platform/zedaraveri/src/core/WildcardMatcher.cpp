#include <zedaraveri/core/WildcardMatcher.h>

namespace core
{

namespace
{

// The regular expression of a wildcard; an empty result for a pattern that is not one.
QString toExpression(const QString &pattern)
{
	QString expression;
	expression.reserve(pattern.size() * 2);
	for (int i = 0; i < pattern.size(); ++i)
	{
		const QChar c = pattern.at(i);
		if (c == QLatin1Char('*'))
			expression += QLatin1String(".*");
		else if (c == QLatin1Char('?'))
			expression += QLatin1Char('.');
		else if (c == QLatin1Char('['))
		{
			int end = i + 1;
			if (end < pattern.size() && (pattern.at(end) == QLatin1Char('!') || pattern.at(end) == QLatin1Char('^')))
				++end;
			if (end < pattern.size() && pattern.at(end) == QLatin1Char(']'))
				++end; // a leading ']' is a member of the set
			while (end < pattern.size() && pattern.at(end) != QLatin1Char(']'))
				++end;
			if (end >= pattern.size())
				return QString();
			QString set = pattern.mid(i + 1, end - i - 1);
			QString body;
			int k = 0;
			if (set.startsWith(QLatin1Char('!')) || set.startsWith(QLatin1Char('^')))
			{
				body += QLatin1Char('^');
				k = 1;
			}
			for (; k < set.size(); ++k)
			{
				const QChar m = set.at(k);
				if (m == QLatin1Char('\\') || m == QLatin1Char(']') || m == QLatin1Char('[') || m == QLatin1Char('^'))
					body += QLatin1Char('\\');
				body += m;
			}
			expression += QLatin1Char('[') + body + QLatin1Char(']');
			i = end;
		}
		else
			expression += QRegExp::escape(QString(c));
	}
	return expression;
}

} // namespace

WildcardMatcher::WildcardMatcher(const QStringList &patterns)
{
	setPatterns(patterns);
}

void WildcardMatcher::setPatterns(const QStringList &patterns)
{
	matchers_.clear();
	for (const QString &pattern : patterns)
	{
		const QRegExp matcher = createMatcher(pattern);
		if (matcher.isValid())
			matchers_.append(matcher);
	}
}

bool WildcardMatcher::exactMatch(const QString &text) const
{
	for (const QRegExp &matcher : matchers_)
		if (matcher.exactMatch(text))
			return true;
	return false;
}

QRegExp WildcardMatcher::createMatcher(const QString &pattern)
{
	const QString expression = pattern.isEmpty() ? QString() : toExpression(pattern);
	if (expression.isEmpty())
		return QRegExp(QStringLiteral("("), Qt::CaseSensitive, QRegExp::RegExp2); // invalid on purpose
	return QRegExp(expression, Qt::CaseSensitive, QRegExp::RegExp2);
}

bool WildcardMatcher::matches(const QString &pattern, const QString &text)
{
	const QRegExp matcher = createMatcher(pattern);
	return matcher.isValid() && matcher.exactMatch(text);
}

} // namespace core
