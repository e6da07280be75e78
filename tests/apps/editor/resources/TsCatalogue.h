#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A translation catalogue as lupdate writes it (.ts), read for checking, never for writing.
struct TsMessage
{
	QString context;
	QString source;
	QString comment;
	bool numerus = false;
	// The translation's type attribute: "" when finished, "unfinished", "vanished", "obsolete".
	QString type;
	// One entry; a numerus message holds one per plural form.
	QStringList translations;

	// What identifies a message to the translator at run time.
	QString key() const;
};

struct TsCatalogue
{
	QString language;
	QVector<TsMessage> messages;
};

// Reads a catalogue; false with the reason when the file cannot be read or is not well-formed.
bool readTsCatalogue(const QString &path, TsCatalogue *catalogue, QString *error);
bool parseTsCatalogue(const QByteArray &xml, TsCatalogue *catalogue, QString *error);

// One line per fault of a message that the code still uses: unfinished, empty, a %-argument
// (%1 to %99, %L1, %n) lost or added, an accelerator (&) the source has lost, plural forms that
// do not match the catalogue's language.
QStringList translationProblems(const TsCatalogue &catalogue);

// One line per message of the extraction that the catalogue lacks (or holds only as obsolete).
QStringList missingMessages(const TsCatalogue &extracted, const TsCatalogue &catalogue);
