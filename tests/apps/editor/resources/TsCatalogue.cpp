#include "TsCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{

QString describe(const TsMessage &message)
{
	QString source = message.source;
	source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
	if (source.size() > 70)
		source = source.left(67) + QLatin1String("...");
	return message.context + QLatin1String(" \"") + source + QLatin1Char('"');
}

bool inUse(const TsMessage &message)
{
	return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

// The arguments QString::arg and tr's plural fill in; "100%" alone is no argument.
QStringList placeholders(const QString &text)
{
	static const QRegularExpression argument(QStringLiteral("%(L?[1-9][0-9]?|n)"));
	QStringList found;
	auto it = argument.globalMatch(text);
	while (it.hasNext())
		found.append(it.next().captured(0));
	found.sort();
	found.removeDuplicates();
	return found;
}

// "&File" marks F; "&&" is a literal ampersand, and so is one before a blank or in an entity of rich
// text ("&nbsp;").
bool hasAccelerator(const QString &text)
{
	static const QRegularExpression marker(QStringLiteral("&(?!&|\\s|$|[A-Za-z]+;|#[0-9]+;)"));
	QString withoutLiterals = text;
	withoutLiterals.remove(QLatin1String("&&"));
	return withoutLiterals.contains(marker);
}

// How many plural forms Qt's rules give each language the editor ships; 0: not known here.
int pluralForms(const QString &language)
{
	const QString code = language.section(QLatin1Char('_'), 0, 0);
	if (code == QLatin1String("zh"))
		return 1;
	if (code == QLatin1String("de"))
		return 2;
	if (code == QLatin1String("ru"))
		return 3;
	return 0;
}

QString key(const QString &context, const QString &source, const QString &comment, bool numerus)
{
	return context + QChar(0x1f) + source + QChar(0x1f) + comment + (numerus ? QLatin1String("\x1fn") : QString());
}

} // namespace

QString TsMessage::key() const
{
	return ::key(context, source, comment, numerus);
}

bool readTsCatalogue(const QString &path, TsCatalogue *catalogue, QString *error)
{
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
	{
		*error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
		return false;
	}
	if (!parseTsCatalogue(file.readAll(), catalogue, error))
	{
		*error = path + QLatin1String(": ") + *error;
		return false;
	}
	return true;
}

bool parseTsCatalogue(const QByteArray &xml, TsCatalogue *catalogue, QString *error)
{
	*catalogue = TsCatalogue();
	QXmlStreamReader reader(xml);
	QString context;
	bool sawRoot = false;
	while (!reader.atEnd())
	{
		reader.readNext();
		if (!reader.isStartElement())
			continue;
		const QStringRef name = reader.name();
		if (name == QLatin1String("TS"))
		{
			sawRoot = true;
			catalogue->language = reader.attributes().value(QLatin1String("language")).toString();
		}
		else if (name == QLatin1String("context"))
			context.clear();
		else if (name == QLatin1String("name"))
			context = reader.readElementText();
		else if (name == QLatin1String("message"))
		{
			TsMessage message;
			message.context = context;
			message.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
			while (reader.readNextStartElement())
			{
				const QStringRef part = reader.name();
				if (part == QLatin1String("source"))
					message.source = reader.readElementText();
				else if (part == QLatin1String("comment"))
					message.comment = reader.readElementText();
				else if (part == QLatin1String("translation"))
				{
					message.type = reader.attributes().value(QLatin1String("type")).toString();
					if (!message.numerus)
						message.translations.append(reader.readElementText());
					else
						while (reader.readNextStartElement())
						{
							if (reader.name() == QLatin1String("numerusform"))
								message.translations.append(reader.readElementText());
							else
								reader.skipCurrentElement();
						}
				}
				else
					reader.skipCurrentElement();
			}
			catalogue->messages.append(message);
		}
	}
	if (reader.hasError())
	{
		*error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
		return false;
	}
	if (!sawRoot)
	{
		*error = QStringLiteral("not a translation catalogue (no TS element)");
		return false;
	}
	return true;
}

QStringList translationProblems(const TsCatalogue &catalogue)
{
	QStringList problems;
	for (const TsMessage &message : catalogue.messages)
	{
		if (!inUse(message))
			continue;
		const QString where = describe(message);
		if (message.type == QLatin1String("unfinished"))
		{
			problems.append(where + QLatin1String(": unfinished"));
			continue;
		}
		const bool empty = message.translations.isEmpty()
			|| std::any_of(message.translations.begin(), message.translations.end(),
				[](const QString &form) { return form.trimmed().isEmpty(); });
		if (empty)
		{
			problems.append(where + QLatin1String(": empty translation"));
			continue;
		}
		const int forms = pluralForms(catalogue.language);
		if (message.numerus && forms != 0 && message.translations.size() != forms)
			problems.append(where + QStringLiteral(": %1 plural forms where the language has %2")
										  .arg(message.translations.size())
										  .arg(forms));
		const QStringList expected = placeholders(message.source);
		const bool accelerator = hasAccelerator(message.source);
		for (const QString &form : message.translations)
		{
			const QStringList got = placeholders(form);
			if (got != expected)
				problems.append(where + QStringLiteral(": arguments %1 became %2 in \"%3\"")
										  .arg(expected.join(QLatin1Char(' ')), got.join(QLatin1Char(' ')), form));
			if (accelerator && !hasAccelerator(form))
				problems.append(where + QStringLiteral(": the accelerator (&) is lost in \"%1\"").arg(form));
		}
	}
	return problems;
}

QStringList missingMessages(const TsCatalogue &extracted, const TsCatalogue &catalogue)
{
	QSet<QString> held;
	for (const TsMessage &message : catalogue.messages)
		if (inUse(message))
			held.insert(message.key());
	QStringList missing;
	for (const TsMessage &message : extracted.messages)
		if (inUse(message) && !held.contains(message.key()))
			missing.append(describe(message) + QLatin1String(": no message in the catalogue"));
	return missing;
}
