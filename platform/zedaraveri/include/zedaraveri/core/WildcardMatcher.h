#pragma once

#include <QRegExp>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace core
{

// File-name wildcards as the build and the cleaner take them from the user: "*" is any run of
// characters, "/" included ("core/*" covers the whole folder); "?" is one character; "[...]" is a
// set ("[!...]" or "[^...]" its complement). Matching is case-sensitive and over the whole string.
class WildcardMatcher
{
public:
	WildcardMatcher() = default;
	explicit WildcardMatcher(const QStringList &patterns);

	// Replaces the patterns; empty and invalid patterns match nothing.
	void setPatterns(const QStringList &patterns);
	// Whether any pattern matches the whole text.
	bool exactMatch(const QString &text) const;

	// The expression of one pattern; invalid (QRegExp::isValid false) for an unclosed set or an
	// empty pattern.
	static QRegExp createMatcher(const QString &pattern);
	// Whole-string match of one pattern, for callers that test a single path.
	static bool matches(const QString &pattern, const QString &text);

private:
	// A pattern of plain text and stars only: the text between its stars, tested with string
	// searches (no expression), which is what nearly every pattern in use is ("*.png", "/core/*").
	struct StarPattern
	{
		QStringList segments; // one more than the stars; the first and the last may be empty
		int minLength = 0; // the length of all segments together
	};
	static bool matchesStars(const StarPattern &pattern, const QString &text);

	// The X of the patterns "*.X" (X without '.' or wildcards): a text matches one when the part
	// after its last '.' is in the set, one look-up for all of them.
	QSet<QString> extensions_;
	QVector<StarPattern> stars_;
	QVector<QRegExp> matchers_;
};

} // namespace core
