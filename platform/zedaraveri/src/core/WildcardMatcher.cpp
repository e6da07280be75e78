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
	extensions_.clear();
	stars_.clear();
	matchers_.clear();
	for (const QString &pattern : patterns)
	{
		if (pattern.isEmpty())
			continue;
		if (!pattern.contains(QLatin1Char('?')) && !pattern.contains(QLatin1Char('[')))
		{
			if (pattern.startsWith(QLatin1String("*.")) && pattern.count(QLatin1Char('*')) == 1
				&& pattern.count(QLatin1Char('.')) == 1)
			{
				extensions_.insert(pattern.mid(2));
				continue;
			}
			StarPattern star;
			star.segments = pattern.split(QLatin1Char('*'));
			for (const QString &segment : star.segments)
				star.minLength += segment.size();
			stars_.append(star);
			continue;
		}
		const QRegExp matcher = createMatcher(pattern);
		if (matcher.isValid())
			matchers_.append(matcher);
	}
}

bool WildcardMatcher::matchesStars(const StarPattern &pattern, const QString &text)
{
	const QStringList &segments = pattern.segments;
	if (text.size() < pattern.minLength)
		return false;
	if (segments.size() == 1)
		return text == segments.first();
	const QString &head = segments.first();
	const QString &tail = segments.last();
	if (!text.startsWith(head, Qt::CaseSensitive) || !text.endsWith(tail, Qt::CaseSensitive))
		return false;
	// Between the head and the tail, each middle segment at its leftmost place after the one before:
	// a star can always take up what a later place would have left.
	int from = head.size();
	const int end = text.size() - tail.size();
	for (int i = 1; i + 1 < segments.size(); ++i)
	{
		const QString &segment = segments.at(i);
		if (segment.isEmpty())
			continue;
		const int at = text.indexOf(segment, from, Qt::CaseSensitive);
		if (at < 0 || at + segment.size() > end)
			return false;
		from = at + segment.size();
	}
	return true;
}

bool WildcardMatcher::exactMatch(const QString &text) const
{
	if (!extensions_.isEmpty())
	{
		const int dot = text.lastIndexOf(QLatin1Char('.'));
		// A view of the text's own characters: no copy for the look-up.
		if (dot >= 0 && extensions_.contains(QString::fromRawData(text.constData() + dot + 1, text.size() - dot - 1)))
			return true;
	}
	for (const StarPattern &pattern : stars_)
		if (matchesStars(pattern, text))
			return true;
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
