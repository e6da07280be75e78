#include "TsCatalogue.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QByteArray catalogueXml(const QByteArray &messages)
{
	return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
		   "<context>\n<name>Ctx</name>\n"
		+ messages + "</context>\n</TS>\n";
}

TsCatalogue parsed(const QByteArray &messages)
{
	TsCatalogue catalogue;
	QString error;
	EXPECT_TRUE(parseTsCatalogue(catalogueXml(messages), &catalogue, &error)) << qPrintable(error);
	return catalogue;
}

struct ProblemCase
{
	const char *name;
	QByteArray message;
	// Empty: the message is sound; otherwise a piece of the one problem reported.
	const char *problem;
};

TEST(TranslationProblems, OneFaultPerBrokenMessage)
{
	const ProblemCase cases[] = {
		{"finished", "<message><source>Open</source><translation>Öffnen</translation></message>", ""},
		{"unfinished", "<message><source>Open</source><translation type=\"unfinished\">Öffnen</translation></message>",
			"unfinished"},
		{"empty", "<message><source>Open</source><translation></translation></message>", "empty translation"},
		{"blank", "<message><source>Open</source><translation>  </translation></message>", "empty translation"},
		{"argument kept", "<message><source>Cannot read %1.</source><translation>%1 unlesbar.</translation></message>",
			""},
		{"argument lost", "<message><source>Cannot read %1.</source><translation>Unlesbar.</translation></message>",
			"arguments %1 became "},
		{"argument added", "<message><source>Cannot read.</source><translation>%1 unlesbar.</translation></message>",
			"arguments  became %1"},
		{"argument renumbered",
			"<message><source>%1 of %2</source><translation>%1 von %3</translation></message>", "became %1 %3"},
		{"arguments reordered", "<message><source>%1 of %2</source><translation>%2: %1</translation></message>", ""},
		{"localized argument lost",
			"<message><source>%L1 files</source><translation>%1 Dateien</translation></message>", "became %1"},
		{"percent sign is no argument",
			"<message><source>Compiling... %1%</source><translation>Kompilieren... %1 %</translation></message>", ""},
		{"accelerator kept", "<message><source>&amp;File</source><translation>&amp;Datei</translation></message>", ""},
		{"accelerator in brackets",
			"<message><source>&amp;File</source><translation>文件(&amp;F)</translation></message>", ""},
		{"accelerator lost", "<message><source>&amp;File</source><translation>Datei</translation></message>",
			"accelerator"},
		{"literal ampersand is no accelerator",
			"<message><source>Save &amp;&amp; Close</source><translation>Speichern und schließen</translation></message>",
			""},
		{"ampersand before a blank is no accelerator",
			"<message><source>Drag &amp; Drop</source><translation>Ziehen und Ablegen</translation></message>", ""},
		{"entity of rich text is no accelerator",
			"<message><source>a&amp;nbsp;b</source><translation>a b</translation></message>", ""},
		{"plural forms sound",
			"<message numerus=\"yes\"><source>%n nodes selected</source><translation>"
			"<numerusform>%n Knoten ausgewählt</numerusform><numerusform>%n Knoten ausgewählt</numerusform>"
			"</translation></message>",
			""},
		{"plural form without %n",
			"<message numerus=\"yes\"><source>%n nodes selected</source><translation>"
			"<numerusform>Ein Knoten ausgewählt</numerusform><numerusform>%n Knoten ausgewählt</numerusform>"
			"</translation></message>",
			"arguments %n became "},
		{"plural form missing",
			"<message numerus=\"yes\"><source>%n nodes</source><translation>"
			"<numerusform>%n Knoten</numerusform></translation></message>",
			"1 plural forms where the language has 2"},
		{"plural form empty",
			"<message numerus=\"yes\"><source>%n nodes</source><translation>"
			"<numerusform>%n Knoten</numerusform><numerusform></numerusform></translation></message>",
			"empty translation"},
		{"obsolete message is not checked",
			"<message><source>Old</source><translation type=\"vanished\"></translation></message>", ""},
	};
	for (const ProblemCase &c : cases)
	{
		const QStringList problems = translationProblems(parsed(c.message));
		if (QByteArray(c.problem).isEmpty())
		{
			EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << qPrintable(problems.join(QLatin1Char('\n')));
			continue;
		}
		ASSERT_EQ(problems.size(), 1) << c.name << ": " << qPrintable(problems.join(QLatin1Char('\n')));
		EXPECT_TRUE(problems.first().startsWith(QStringLiteral("Ctx \""))) << qPrintable(problems.first());
		EXPECT_TRUE(problems.first().contains(QString::fromUtf8(c.problem))) << c.name << ": "
																			 << qPrintable(problems.first());
	}
}

TEST(TranslationProblems, ADamagedCatalogueIsNotRead)
{
	TsCatalogue catalogue;
	QString error;
	EXPECT_FALSE(parseTsCatalogue("<TS><context><name>Ctx</name><message>", &catalogue, &error));
	EXPECT_FALSE(error.isEmpty());
	EXPECT_FALSE(parseTsCatalogue("<html/>", &catalogue, &error));
	EXPECT_EQ(error, QStringLiteral("not a translation catalogue (no TS element)"));
}

TEST(MissingMessages, EveryExtractedMessageNeedsOneInTheCatalogue)
{
	const TsCatalogue extracted = parsed("<message><source>Open</source><translation type=\"unfinished\"/></message>"
										 "<message><source>Close</source><translation type=\"unfinished\"/></message>"
										 "<message><source>Open</source><comment>verb</comment>"
										 "<translation type=\"unfinished\"/></message>"
										 "<message numerus=\"yes\"><source>%n files</source>"
										 "<translation type=\"unfinished\"/></message>");
	const TsCatalogue catalogue =
		parsed("<message><source>Open</source><translation>Öffnen</translation></message>"
			   "<message><source>Close</source><translation type=\"vanished\">Schließen</translation></message>"
			   "<message><source>%n files</source><translation>%n Dateien</translation></message>");
	EXPECT_EQ(missingMessages(extracted, catalogue),
		(QStringList{QStringLiteral("Ctx \"Close\": no message in the catalogue"),
			QStringLiteral("Ctx \"Open\": no message in the catalogue"),
			QStringLiteral("Ctx \"%n files\": no message in the catalogue")}));
	EXPECT_TRUE(missingMessages(catalogue, catalogue).isEmpty());
}

QString joinedHead(const QStringList &lines)
{
	const int shown = 40;
	QString text = lines.mid(0, shown).join(QLatin1Char('\n'));
	if (lines.size() > shown)
		text += QStringLiteral("\n... and %1 more").arg(lines.size() - shown);
	return text;
}

// The catalogues of the tree against a fresh extraction of the tree's texts. The folder of the
// catalogues can be pointed elsewhere (TRANSLATIONS_DIR) to check a copy before it is merged.
TEST(TreeCatalogues, EveryTextOfTheTreeIsTranslatedInEachLanguage)
{
	QTemporaryDir fresh;
	ASSERT_TRUE(fresh.isValid());
	QProcess extraction;
	extraction.setProcessChannelMode(QProcess::MergedChannels);
	extraction.start(QStringLiteral("bash"),
		{QStringLiteral(ORVANTA_SOURCE_DIR "/tools/update-translations.sh"), fresh.path()});
	ASSERT_TRUE(extraction.waitForFinished(120000)) << qPrintable(extraction.errorString());
	const QString output = QString::fromUtf8(extraction.readAll());
	ASSERT_EQ(extraction.exitCode(), 0) << qPrintable(output);
	// A warning of lupdate means a text it placed in a context the code does not translate in.
	EXPECT_TRUE(output.trimmed().isEmpty()) << qPrintable(output);

	QString folder = qEnvironmentVariable("TRANSLATIONS_DIR");
	if (folder.isEmpty())
		folder = QStringLiteral(ORVANTA_SOURCE_DIR "/apps/editor/resources/translations");
	for (const char *language : {"de", "ru", "zh"})
	{
		const QString name = QStringLiteral("editor_%1.ts").arg(QLatin1String(language));
		TsCatalogue extracted, catalogue;
		QString error;
		ASSERT_TRUE(readTsCatalogue(fresh.filePath(name), &extracted, &error)) << qPrintable(error);
		ASSERT_TRUE(readTsCatalogue(folder + QLatin1Char('/') + name, &catalogue, &error)) << qPrintable(error);
		EXPECT_FALSE(extracted.messages.isEmpty());
		const QStringList missing = missingMessages(extracted, catalogue);
		EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.size() << " texts lack a message\n"
									   << qPrintable(joinedHead(missing));
		const QStringList problems = translationProblems(catalogue);
		EXPECT_TRUE(problems.isEmpty()) << language << ": " << problems.size() << " faults\n"
										<< qPrintable(joinedHead(problems));
	}
}

} // namespace
