#include "TempFolder.h"

#include "render/ImageCodecs.h"

#include <Orvanta/Image.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <tiffio.h>

#include <iterator>
#include <string>

namespace ImageCodecs = Orvanta::ImageCodecs;
using Orvanta::Image;
using Orvanta::String;

namespace
{

// The file a loaded library came from.
std::string fileOf(const void *symbol)
{
	Dl_info info = {};
	return dladdr(symbol, &info) && info.dli_fname ? std::string(info.dli_fname) : std::string();
}

} // namespace

TEST(ImageCodecs, TheModuleBesideTheEngineGivesEveryCodec)
{
	const String folder = ImageCodecs::libraryFolder();
	ASSERT_FALSE(folder.empty());
	EXPECT_EQ(folder.str(), String::pathname(String(fileOf(reinterpret_cast<const void *>(&ImageCodecs::load)))).str());

	String reason;
	const ImageCodecs::Table *codecs = ImageCodecs::table(reason);
	ASSERT_TRUE(codecs) << reason.get();
	EXPECT_EQ(ImageCodecs::load(folder, reason), codecs) << "a second load gives the module already loaded";
	EXPECT_TRUE(codecs->tiffReadInfo && codecs->tiffDecode && codecs->tiffEncode && codecs->tiffEncodeToFile);
	EXPECT_TRUE(codecs->exrReadInfo && codecs->exrDecode && codecs->exrEncode);
	EXPECT_TRUE(reason.empty()) << reason.get();
}

// A folder without a working module: the reason names the file and says what the loader found, and
// nothing crashes.
TEST(ImageCodecs, AFolderWithoutAWorkingModuleGivesTheReason)
{
	const std::string libtiff = fileOf(reinterpret_cast<const void *>(&TIFFGetVersion));
	ASSERT_FALSE(libtiff.empty());
	const struct
	{
		const char *name;
		QByteArray garbage;       // the file written under the module's name; none when null
		const char *copied;       // or a real library copied there instead
		const char *loader_words; // what dlerror says of it
	} rows[] = {
		{"missing", QByteArray(), nullptr, "cannot open shared object file: No such file or directory"},
		{"not a library", QByteArray("not a library"), nullptr, "file too short"},
		{"not a library either", QByteArray(4096, 'x'), nullptr, "invalid ELF header"},
		{"a library without the entry", QByteArray(), libtiff.c_str(), "undefined symbol: orvanta_image_codecs"},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.name);
		TempFolder folder;
		const QString module = folder.file(QString::fromUtf8(ImageCodecs::fileName()));
		if (!row.garbage.isNull())
			folder.write(QString::fromUtf8(ImageCodecs::fileName()), row.garbage);
		if (row.copied)
		{
			ASSERT_TRUE(QFile::copy(QString::fromStdString(row.copied), module));
		}

		String reason;
		EXPECT_EQ(ImageCodecs::load(String(folder.path().toStdString()), reason), nullptr);
		const std::string expected_start =
			"the TIFF and OpenEXR codecs cannot be loaded from " + module.toStdString() + " (";
		EXPECT_EQ(reason.str().compare(0, expected_start.size(), expected_start), 0) << reason.get();
		EXPECT_NE(reason.str().find(row.loader_words), std::string::npos) << reason.get();
	}
}

TEST(ImageCodecs, AnUnknownFolderIsNotSearchedOnTheLibraryPath)
{
	String reason;
	EXPECT_EQ(ImageCodecs::load(String(), reason), nullptr);
	EXPECT_EQ(reason.str(), std::string("the TIFF and OpenEXR codecs cannot be loaded from ") + ImageCodecs::fileName()
			+ " (the engine library's folder is unknown)");
}

// A program whose engine library has no module beside it: TIFF and OpenEXR pictures neither load nor
// save, each with the reason and without a file left behind, and the other kinds work as before.
TEST(ImageCodecs, WithoutTheModuleTiffAndExrPicturesFailWithTheReason)
{
	TempFolder folder;
	// The engine library seen from a folder of its own (through a link): the module is not there.
	const QString engine = QString::fromStdString(fileOf(reinterpret_cast<const void *>(&ImageCodecs::load)));
	ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("lib"))));
	ASSERT_TRUE(QFile::link(engine, folder.file(QStringLiteral("lib/") + QFileInfo(engine).fileName())));

	Image picture;
	ASSERT_TRUE(picture.create2D(3, 2, Image::FORMAT_RGBA8));
	for (const char *name : {"a.tif", "a.exr", "a.png"})
	{
		String error;
		ASSERT_TRUE(picture.save(folder.file(QString::fromUtf8(name)).toUtf8().constData(), &error)) << error.get();
	}

	const std::string module = folder.file(QStringLiteral("lib/")).toStdString() + ImageCodecs::fileName();
	const std::string reason =
		"the TIFF and OpenEXR codecs cannot be loaded from " + module + " (" + module
		+ ": cannot open shared object file: No such file or directory)";
	const struct
	{
		const char *file;
		std::string line; // what the program says of it
	} rows[] = {
		{"a.tif", "Can't read image \"" + folder.file(QStringLiteral("a.tif")).toStdString() + "\": " + reason},
		{"a.exr", "Can't read image \"" + folder.file(QStringLiteral("a.exr")).toStdString() + "\": " + reason},
		{"a.png", "loaded 3x2"},
		{"b.tif", "Can't save image \"" + folder.file(QStringLiteral("b.tif")).toStdString() + "\": " + reason},
		{"b.exr", "Can't save image \"" + folder.file(QStringLiteral("b.exr")).toStdString() + "\": " + reason},
		{"b.png", "saved"},
	};
	QStringList arguments;
	for (const auto &row : rows)
		arguments << folder.file(QString::fromUtf8(row.file));

	QProcess probe;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.file(QStringLiteral("lib")));
	probe.setProcessEnvironment(environment);
	probe.start(QStringLiteral(IMAGE_CODECS_PROBE), arguments);
	ASSERT_TRUE(probe.waitForFinished(-1)) << probe.errorString().toStdString();
	EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
	EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

	const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
	ASSERT_GE(lines.size(), int(std::size(rows)));
	for (size_t i = 0; i < std::size(rows); ++i)
	{
		SCOPED_TRACE(rows[i].file);
		EXPECT_EQ(lines[int(i)].toStdString(), rows[i].line);
	}
	EXPECT_FALSE(folder.exists(QStringLiteral("b.tif")));
	EXPECT_FALSE(folder.exists(QStringLiteral("b.exr")));
	EXPECT_TRUE(folder.exists(QStringLiteral("b.png")));
}

// A host that loaded the engine with RTLD_LOCAL hides it from the module, which does not link it: the
// loader makes the engine global before it loads the module.
TEST(ImageCodecs, AnEngineLoadedPrivatelyStillGetsItsCodecs)
{
	QProcess host;
	host.start(QStringLiteral(IMAGE_CODECS_LOCAL_HOST),
		{QString::fromStdString(fileOf(reinterpret_cast<const void *>(&ImageCodecs::load)))});
	ASSERT_TRUE(host.waitForFinished(-1)) << host.errorString().toStdString();
	EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
	EXPECT_EQ(QString::fromUtf8(host.readAllStandardOutput()).trimmed().toStdString(), "loaded");
}
