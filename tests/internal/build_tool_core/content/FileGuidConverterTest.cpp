#include "ContentFixture.h"
#include "MemoryMount.h"
#include "QtMessages.h"
#include "QtPrinters.h"

#include <build_tool_core/content/FileGuidConverter.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <gtest/gtest.h>

#include <functional>

using content_testing::guid;
using content_testing::ProjectFixture;

namespace
{

// Writes down every call it gets, paths under the data folder as "<data>/...", GUIDs by number.
class RecordingConverter : public build::FileGuidConverter
{
public:
	explicit RecordingConverter(QString data) : data_(std::move(data)) {}

	void convert_path(const QString &a, const QString &v) override
	{
		calls << QStringLiteral("convert_path(%1, %2)").arg(p(a), v);
		FileGuidConverter::convert_path(a, v);
	}
	void on_path_with_guid(const QString &a, const QString &v, const Orvanta::OGUID &g, const QString &am,
		const QString &vm) override
	{
		calls << QStringLiteral("on_path_with_guid(%1, %2, %3, %4, %5)").arg(p(a), v, n(g), p(am), vm);
	}
	void on_path_without_guid(const QString &a, const QString &v) override
	{
		calls << QStringLiteral("on_path_without_guid(%1, %2)").arg(p(a), v);
	}
	void on_asset_with_meta(const QString &a, const QString &v, const Orvanta::OGUID &g, const QString &am,
		const QString &vm) override
	{
		calls << QStringLiteral("on_asset_with_meta(%1, %2, %3, %4, %5)").arg(p(a), v, n(g), p(am), vm);
	}
	void on_asset_without_meta(const QString &a, const QString &v, const Orvanta::OGUID &g) override
	{
		calls << QStringLiteral("on_asset_without_meta(%1, %2, %3)").arg(p(a), v, n(g));
	}
	void on_runtime_file(const QString &a, const QString &r, const Orvanta::OGUID &g, const QString &am,
		const QString &rm) override
	{
		calls << QStringLiteral("on_runtime_file(%1, %2, %3, %4, %5)").arg(p(a), r, n(g), p(am), rm);
	}

	QStringList calls;

private:
	QString p(const QString &path) const
	{
		return path.startsWith(data_) ? QStringLiteral("<data>/") + path.mid(data_.size()) : path;
	}
	static QString n(const Orvanta::OGUID &g) { return QString::number(g.word(4)); }

	QString data_;
};

// One file of each kind: GUID 1 an asset with a sidecar, 2 one without, 3 a runtime, 4 a runtime
// outside any runtimes folder (its path returned), 5 an entry of the package 6.
QString addOneOfEachKind(ProjectFixture &project)
{
	project.addFile(QStringLiteral("textures/grüne wiese.png"), guid(1), "png", true);
	project.addFile(QStringLiteral("notes.txt"), guid(2));
	project.addFile(QStringLiteral(".runtimes/aa/.runtimes/bb/r.bin"), guid(3));
	const QString loose = project.addFile(QStringLiteral("loose/r.bin"), guid(4));
	const QString package = project.addFile(QStringLiteral("packs/extra.opackage"), guid(6));
	const auto archive = std::make_shared<MemoryMount>(package.toStdString());
	archive->add("m.mesh", guid(5), "mesh");
	Orvanta::String error;
	EXPECT_TRUE(Orvanta::FileSystem::addMount(archive, "extra", Orvanta::FileSystemMount::ACCESS_READONLY, &error))
		<< error.get();
	return loose;
}

} // namespace

TEST(FileGuidConverter, HandsEachKindOfReferenceToItsHandler)
{
	ProjectFixture project;
	const QString loose = addOneOfEachKind(project);

	const struct
	{
		const char *name;
		std::function<void(RecordingConverter &)> action;
		QStringList calls;
		QStringList warnings;
	} cases[] = {
		{"a package's entry goes by the package, even as a runtime",
			[](RecordingConverter &c) { c.process_file(guid(5), false); },
			{"convert_path(<data>/packs/extra.opackage, packs/extra.opackage)",
				"on_path_with_guid(<data>/packs/extra.opackage, packs/extra.opackage, 6, "
				"<data>/packs/extra.opackage.meta, packs/extra.opackage.meta)"},
			{}},
		{"a path the engine does not know has no meta paths",
			[](RecordingConverter &c) { c.convert_path("/elsewhere/x.txt", "x.txt"); },
			{"convert_path(/elsewhere/x.txt, x.txt)", "on_path_without_guid(/elsewhere/x.txt, x.txt)"}, {}},
		{"an asset with its .meta, its non-ASCII name intact",
			[](RecordingConverter &c) { c.process_file(guid(1), true); },
			{QStringLiteral("on_asset_with_meta(<data>/textures/grüne wiese.png, textures/grüne wiese.png, 1, "
							"<data>/textures/grüne wiese.png.meta, textures/grüne wiese.png.meta)")},
			{}},
		{"an asset without .meta", [](RecordingConverter &c) { c.process_file(guid(2), true); },
			{"on_asset_without_meta(<data>/notes.txt, notes.txt, 2)"}, {}},
		{"a runtime is named from its last .runtimes folder", [](RecordingConverter &c) { c.process_file(guid(3), false); },
			{"on_runtime_file(<data>/.runtimes/aa/.runtimes/bb/r.bin, .runtimes/bb/r.bin, 3, "
			 "<data>/.runtimes/aa/.runtimes/bb/r.bin.meta, .runtimes/bb/r.bin.meta)"},
			{}},
		{"a runtime outside any .runtimes folder is skipped", [](RecordingConverter &c) { c.process_file(guid(4), false); },
			{},
			{"[Build Tool] Error: Runtime file was skipped - \"" + loose + "\", GUID - guid://" +
				QString::fromLatin1(guid(4).makeString().get())}},
	};
	for (const auto &c : cases)
	{
		QtMessages messages;
		RecordingConverter converter(project.data());
		c.action(converter);
		EXPECT_EQ(converter.calls, c.calls) << c.name;
		EXPECT_EQ(messages.warnings(), c.warnings) << c.name;
	}
}

// A long list is looked up side by side: the handlers still get every file in the list's order, as
// one process_file after another would give them.
TEST(FileGuidConverter, ProcessesAListInItsOrderAsOneFileAfterAnother)
{
	ProjectFixture project;
	addOneOfEachKind(project);
	const QVector<QPair<Orvanta::OGUID, bool>> kinds = {
		{guid(5), false}, {guid(1), true}, {guid(2), true}, {guid(3), false}, {guid(4), false}, {guid(1), false}};
	for (const int repeats : {1, 50})
	{
		QVector<QPair<Orvanta::OGUID, bool>> files;
		for (int i = 0; i < repeats; ++i)
			files += kinds;
		RecordingConverter one_by_one(project.data());
		QStringList expectedWarnings;
		{
			QtMessages expectedMessages;
			for (const auto &file : files)
				one_by_one.process_file(file.first, file.second);
			expectedWarnings = expectedMessages.warnings();
		}

		QtMessages messages;
		RecordingConverter together(project.data());
		together.process_files(files);
		EXPECT_EQ(together.calls, one_by_one.calls) << repeats;
		EXPECT_EQ(messages.warnings(), expectedWarnings) << repeats;
		EXPECT_EQ(together.calls.size(), 5 * repeats) << "the loose runtime is skipped";
	}
}
