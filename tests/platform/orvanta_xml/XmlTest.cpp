#include "TempFolder.h"

#include <Orvanta/Xml.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace
{

// A project file as the .NET tools write it, with what a round trip must keep: the declaration,
// a namespace declaration, comments at every level, argument order, escaped text, empty elements.
const char *const PROJECT =
	"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	"<!-- generated -->\n"
	"<Project Sdk=\"Microsoft.NET.Sdk\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
	"\t<PropertyGroup Condition=\" '$(Configuration)|$(Platform)' == 'Release|x64' \" Label=\"b\">\n"
	"\t\t<!-- the name the program gets -->\n"
	"\t\t<AssemblyName>Game &amp; Co &lt;1&gt;</AssemblyName>\n"
	"\t\t<Optimize/>\n"
	"\t</PropertyGroup>\n"
	"\t<Target Name=\"PostBuild\" AfterTargets=\"PostBuildEvent\">\n"
	"\t\t<Exec Command=\"copy &quot;a&quot; b\"/>\n"
	"\t</Target>\n"
	"\t<Note>Grüße</Note>\n"
	"</Project>\n"
	"<!-- end -->\n";

std::string text_of(const TempFolder &folder, const QString &name)
{
	return folder.read(name).toStdString();
}

TEST(Xml, LoadAndSaveKeepTheDocument)
{
	TempFolder folder;
	const QString path = folder.write("game.csproj", PROJECT);
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
	ASSERT_TRUE(xml->load(path.toUtf8().constData(), false));
	ASSERT_TRUE(xml->save(folder.file("copy.csproj").toUtf8().constData(), false, "\t"));
	EXPECT_EQ(text_of(folder, "copy.csproj"), PROJECT);

	// Another indentation lays the same document out again, and reads back to the same tree.
	ASSERT_TRUE(xml->save(folder.file("spaces.csproj").toUtf8().constData(), false, "  "));
	const std::string spaces = text_of(folder, "spaces.csproj");
	EXPECT_NE(spaces.find("\n    <AssemblyName>Game &amp; Co &lt;1&gt;</AssemblyName>\n"), std::string::npos) << spaces;
	Orvanta::Ptr<Orvanta::Xml> again = Orvanta::Xml::create();
	ASSERT_TRUE(again->load(folder.file("spaces.csproj").toUtf8().constData()));
	ASSERT_TRUE(again->save(folder.file("back.csproj").toUtf8().constData(), false, "\t"));
	EXPECT_EQ(text_of(folder, "back.csproj"), PROJECT);
}

TEST(Xml, QueriesFollowDocumentOrder)
{
	TempFolder folder;
	const QString path = folder.write("game.csproj", PROJECT);
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
	ASSERT_TRUE(xml->load(path.toUtf8().constData()));

	EXPECT_STREQ(xml->getName(), "Project");
	EXPECT_EQ(xml->getNumArgs(), 2);
	EXPECT_EQ(xml->findArg("xmlns"), 1);
	EXPECT_EQ(xml->findArg("Missing"), -1);
	EXPECT_STREQ(xml->getArgValue(xml->findArg("Sdk")), "Microsoft.NET.Sdk");
	EXPECT_STREQ(xml->getArgValue(5), "");

	// Comments are not children.
	ASSERT_EQ(xml->getNumChildren(), 3);
	EXPECT_STREQ(xml->getChild(0)->getName(), "PropertyGroup");
	EXPECT_STREQ(xml->getChild(1)->getName(), "Target");
	EXPECT_EQ(xml->getChild(3), nullptr);
	EXPECT_EQ(xml->getChild(-1), nullptr);
	EXPECT_EQ(xml->findChild("Target"), 1);
	EXPECT_EQ(xml->findChild("ItemGroup"), -1);
	EXPECT_EQ(xml->getChild("ItemGroup"), nullptr);

	Orvanta::Xml *group = xml->getChild("PropertyGroup");
	EXPECT_EQ(group->getParent(), xml.get());
	EXPECT_STREQ(group->getArgValue(group->findArg("Condition")), " '$(Configuration)|$(Platform)' == 'Release|x64' ");
	EXPECT_STREQ(group->getChild("AssemblyName")->getData(), "Game & Co <1>");
	EXPECT_STREQ(group->getChild("Optimize")->getData(), "");
	EXPECT_STREQ(group->getData(), "");
	EXPECT_STREQ(xml->getChild("Note")->getData(), "Grüße");
	EXPECT_STREQ(xml->getChild("Target")->getChild(0)->getArgValue(0), "copy \"a\" b");
}

TEST(Xml, EditsAreSaved)
{
	TempFolder folder;
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
	ASSERT_TRUE(xml->load(folder.write("game.csproj", PROJECT).toUtf8().constData()));

	ASSERT_TRUE(xml->removeChild(xml->getChild("Target")));
	EXPECT_FALSE(xml->removeChild(xml->getChild("Target")));
	Orvanta::Xml *foreign = xml->getChild(0)->getChild("Optimize");
	EXPECT_FALSE(xml->removeChild(foreign)) << "a grandchild is not a child";
	xml->getChild("PropertyGroup")->getChild("AssemblyName")->setData("Renamed");
	Orvanta::Xml *group = xml->addChild("PropertyGroup", nullptr);
	ASSERT_NE(group, nullptr);
	group->addChild("ApplicationIcon")->setData("C:\\game\\icon.ico");
	Orvanta::Xml *item = xml->addChild("ItemGroup", "Label=\"x &amp; y\" Kind='z'");
	ASSERT_NE(item, nullptr);
	EXPECT_STREQ(item->getArgValue(item->findArg("Label")), "x & y");
	EXPECT_STREQ(item->getArgName(1), "Kind");
	item->setArg("Kind", "w");
	item->setArg("New", "v");
	xml->getChild("Note")->setData("");
	ASSERT_EQ(xml->getNumChildren(), 4);

	ASSERT_TRUE(xml->save(folder.file("edited.csproj").toUtf8().constData(), false, "\t"));
	EXPECT_EQ(text_of(folder, "edited.csproj"),
		"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		"<!-- generated -->\n"
		"<Project Sdk=\"Microsoft.NET.Sdk\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
		"\t<PropertyGroup Condition=\" '$(Configuration)|$(Platform)' == 'Release|x64' \" Label=\"b\">\n"
		"\t\t<!-- the name the program gets -->\n"
		"\t\t<AssemblyName>Renamed</AssemblyName>\n"
		"\t\t<Optimize/>\n"
		"\t</PropertyGroup>\n"
		"\t<Note/>\n"
		"\t<PropertyGroup>\n"
		"\t\t<ApplicationIcon>C:\\game\\icon.ico</ApplicationIcon>\n"
		"\t</PropertyGroup>\n"
		"\t<ItemGroup Label=\"x &amp; y\" Kind=\"w\" New=\"v\"/>\n"
		"</Project>\n"
		"<!-- end -->\n");
}

TEST(Xml, MixedTextStaysOnItsLine)
{
	TempFolder folder;
	const char *const mixed = "<a>one<b>two</b>three<!--c--></a>\n";
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
	ASSERT_TRUE(xml->load(folder.write("mixed.xml", mixed).toUtf8().constData()));
	EXPECT_STREQ(xml->getData(), "onethree");
	ASSERT_TRUE(xml->save(folder.file("out.xml").toUtf8().constData(), false, "\t"));
	EXPECT_EQ(text_of(folder, "out.xml"), mixed);
	xml->setData("new");
	ASSERT_TRUE(xml->save(folder.file("out.xml").toUtf8().constData(), false, "\t"));
	EXPECT_EQ(text_of(folder, "out.xml"), "<a>new<b>two</b><!--c--></a>\n");
}

TEST(Xml, NewTextStandsWhereTheOldTextStood)
{
	struct Case
	{
		const char *document;
		const char *data;
		const char *saved;
	};
	const Case cases[] = {
		{"<a>x</a>", "new", "<a>new</a>\n"},
		{"<a>one<b/>three</a>", "new", "<a>new<b/></a>\n"},
		{"<a><b/>tail</a>", "new", "<a><b/>new</a>\n"},
		{"<a><b/>mid<c/></a>", "new", "<a><b/>new<c/></a>\n"},
		{"<a><b/></a>", "new", "<a>new<b/></a>\n"}, // no text yet: it leads
		{"<a><!--c--></a>", "new", "<a><!--c-->new</a>\n"},
		{"<a><b/>tail</a>", "", "<a>\n\t<b/>\n</a>\n"},
	};
	TempFolder folder;
	for (const Case &c : cases)
	{
		Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
		ASSERT_TRUE(xml->load(folder.write("in.xml", c.document).toUtf8().constData())) << c.document;
		xml->setData(c.data);
		EXPECT_STREQ(xml->getData(), c.data) << c.document;
		ASSERT_TRUE(xml->save(folder.file("out.xml").toUtf8().constData(), false, "\t"));
		EXPECT_EQ(text_of(folder, "out.xml"), c.saved) << c.document;
	}
}

TEST(Xml, ARoundTripKeepsWhatTheDocumentSays)
{
	struct Case
	{
		const char *name;
		const char *document;
		const char *data; // of the root's first child
		const char *saved; // null: the document itself
	};
	const Case cases[] = {
		{"blank text of an element without children",
			"<Project>\n\t<DefineConstants> </DefineConstants>\n\t<NoWarn>\n\t</NoWarn>\n</Project>\n", " ", nullptr},
		{"blank text around a comment", "<Project>\n\t<ItemGroup>\n\t\t<!-- none yet -->\n\t</ItemGroup>\n</Project>\n",
			"\n\t\t\n\t", nullptr},
		{"layout between elements is laid out again", "<a>  <b>x</b>\n\n   <c/>   </a>", "x", "<a>\n\t<b>x</b>\n\t<c/>\n</a>\n"},
		{"processing instructions everywhere",
			"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet href=\"a.xsl\" type=\"text/xsl\"?>\n"
			"<a>\n\t<?build step=\"1\"?>\n\t<b>in<?mark here?>side</b>\n</a>\n<?after?>\n",
			"inside", nullptr},
		{"a document type with an internal subset",
			"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- head -->\n<!DOCTYPE a [\n<!ELEMENT a ANY>\n]>\n<a>\n\t<b/>\n</a>\n",
			"", nullptr},
		{"an internal entity is its text", "<!DOCTYPE a [<!ENTITY v \"1.0\">]>\n<a>\n\t<b>&v;</b>\n</a>\n", "1.0",
			"<!DOCTYPE a [<!ENTITY v \"1.0\">]>\n<a>\n\t<b>1.0</b>\n</a>\n"},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
		ASSERT_TRUE(xml->load(folder.write("in.xml", c.document).toUtf8().constData(), false)) << c.name;
		ASSERT_GT(xml->getNumChildren(), 0) << c.name;
		EXPECT_STREQ(xml->getChild(0)->getData(), c.data) << c.name;
		ASSERT_TRUE(xml->save(folder.file("out.xml").toUtf8().constData(), false, "\t")) << c.name;
		EXPECT_EQ(text_of(folder, "out.xml"), c.saved ? c.saved : c.document) << c.name;
	}
}

TEST(Xml, BadInputChangesNothing)
{
	const auto nested = [](int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); };
	struct Case
	{
		const char *name;
		QByteArray content; // null: no file
	};
	const Case cases[] = {
		{"missing file", QByteArray()},
		{"empty file", ""},
		{"unclosed element", "<Project><PropertyGroup></Project>"},
		{"two roots", "<a/><b/>"},
		{"only a comment", "<!-- nothing -->"},
		{"not xml", "Project = 1"},
		{"undefined entity", "<a>&nbsp;</a>"},
		{"nested too deep", nested(1001)},
		{"an external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"e.xml\">]>\n<a>&e;</a>"},
		{"an entity of an external document type", "<!DOCTYPE a SYSTEM \"a.dtd\">\n<a><b>x&ext;y</b></a>"},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		const QString path = c.content.isNull() ? folder.file("bad.xml") : folder.write("bad.xml", c.content);
		Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create("Kept");
		xml->addChild("Child")->setData("text");
		EXPECT_FALSE(xml->load(path.toUtf8().constData(), true)) << c.name;
		EXPECT_STREQ(xml->getName(), "Kept") << c.name;
		ASSERT_EQ(xml->getNumChildren(), 1) << c.name;
		EXPECT_STREQ(xml->getChild(0)->getData(), "text") << c.name;
	}
	TempFolder folder;
	EXPECT_TRUE(Orvanta::Xml::create()->load(folder.write("deep.xml", nested(1000)).toUtf8().constData()));

	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create("Root");
	EXPECT_EQ(xml->addChild("A", "Name=unquoted"), nullptr);
	EXPECT_EQ(xml->addChild("A", "Name=\"x\"/><B c=\"d\""), nullptr);
	EXPECT_EQ(xml->addChild("", nullptr), nullptr);
	EXPECT_EQ(xml->getNumChildren(), 0);
}

TEST(Xml, AFailedSaveKeepsTheOldFile)
{
	TempFolder folder;
	const QString path = folder.write("game.csproj", PROJECT);
	Orvanta::Ptr<Orvanta::Xml> nameless = Orvanta::Xml::create();
	EXPECT_FALSE(nameless->save(path.toUtf8().constData(), true, "\t"));
	EXPECT_EQ(text_of(folder, "game.csproj"), PROJECT);

	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create("Root");
	EXPECT_FALSE(xml->save(folder.file("no/such/folder/out.xml").toUtf8().constData(), true, "\t"));
	EXPECT_FALSE(QFile::exists(folder.file("no/such/folder/out.xml")));
}

TEST(Xml, AnUnchangedDocumentIsNotWrittenAgain)
{
	TempFolder folder;
	const QString path = folder.write("game.csproj", PROJECT);
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create();
	ASSERT_TRUE(xml->load(path.toUtf8().constData()));
	const QDateTime long_ago(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
	{
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::ReadWrite));
		ASSERT_TRUE(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
	}
	ASSERT_TRUE(xml->save(path.toUtf8().constData(), false, "\t"));
	EXPECT_EQ(QFileInfo(path).lastModified().toUTC(), long_ago);
	EXPECT_EQ(text_of(folder, "game.csproj"), PROJECT);

	xml->getChild("Note")->setData("neu");
	ASSERT_TRUE(xml->save(path.toUtf8().constData(), false, "\t"));
	EXPECT_NE(QFileInfo(path).lastModified().toUTC(), long_ago);
	EXPECT_NE(text_of(folder, "game.csproj").find("<Note>neu</Note>"), std::string::npos);
}

// A save over a named pipe must not wait on it for a writer that never comes.
TEST(Xml, ASaveOverANamedPipeReplacesIt)
{
	TempFolder folder;
	const QString path = folder.file("game.csproj");
	ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
	Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create("Project");
	ASSERT_TRUE(xml->save(path.toUtf8().constData(), true, "\t"));
	EXPECT_TRUE(QFileInfo(path).isFile());
	EXPECT_NE(text_of(folder, "game.csproj").find("<Project/>"), std::string::npos);
}

// A project path naming a pipe or a device is refused rather than read for ever.
TEST(Xml, ALoadRefusesWhatIsNoRegularFile)
{
	TempFolder folder;
	const QString pipe = folder.file("pipe.csproj");
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
	for (const QString &path : {pipe, QStringLiteral("/dev/zero"), folder.file("")})
	{
		Orvanta::Ptr<Orvanta::Xml> xml = Orvanta::Xml::create("Kept");
		EXPECT_FALSE(xml->load(path.toUtf8().constData(), true)) << path.toStdString();
		EXPECT_STREQ(xml->getName(), "Kept") << path.toStdString();
	}
}

} // namespace
