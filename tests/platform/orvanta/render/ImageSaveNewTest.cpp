#include "FileWriter.h"
#include "FolderListing.h"
#include "TempFolder.h"

#include <Orvanta/Image.h>

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

using Orvanta::Image;
using Orvanta::String;

namespace
{

std::string readFile(const std::string &path)
{
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly))
		return std::string();
	return file.readAll().toStdString();
}

Image gradient(int width, int height)
{
	Image image(width, height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			image.setPixel(x, y, Image::pack(x * 255 / width, y * 255 / height, (x + y) & 0xff, 255 - x));
	return image;
}

const char *const KINDS[] = {"png", "tif", "tga", "exr", "texture"};

} // namespace

// A frame is written as save writes it; the folder holds that file and nothing else.
TEST(ImageSaveNew, WritesANewFileAsSaveDoes)
{
	TempFolder folder;
	const Image image = gradient(32, 16);
	for (const char *kind : KINDS)
	{
		SCOPED_TRACE(kind);
		const std::string made = folder.file(QStringLiteral("new/frame.") + kind).toStdString();
		const std::string saved = folder.file(QStringLiteral("saved/frame.") + kind).toStdString();
		String error;
		ASSERT_TRUE(image.saveNew(made.c_str(), &error)) << error.get();
		ASSERT_TRUE(image.save(saved.c_str(), &error)) << error.get();
		Image a, b;
		ASSERT_TRUE(a.load(made.c_str(), &error)) << error.get();
		ASSERT_TRUE(b.load(saved.c_str(), &error)) << error.get();
		EXPECT_EQ(a.getWidth(), 32);
		EXPECT_EQ(std::string(reinterpret_cast<const char *>(a.getPixels()), a.getLayerSize()),
			std::string(reinterpret_cast<const char *>(b.getPixels()), b.getLayerSize()));
	}
	const QStringList files = listing(folder.file(QStringLiteral("new")));
	ASSERT_EQ(files.size(), int(sizeof(KINDS) / sizeof(KINDS[0]))) << files.join('\n').toStdString();
	for (const QString &file : files)
		EXPECT_TRUE(file.startsWith(QStringLiteral("/frame."))) << file.toStdString();
}

// Whatever is at the path stays byte for byte: a file of any kind, a link that leads nowhere.
TEST(ImageSaveNew, NeverReplacesWhatIsThere)
{
	TempFolder folder;
	const Image image = gradient(8, 8);
	const std::string old_bytes = "an earlier frame";
	for (const char *kind : KINDS)
	{
		SCOPED_TRACE(kind);
		const std::string path = folder.write(QStringLiteral("frame.") + kind, QByteArray::fromStdString(old_bytes))
									 .toStdString();
		const QStringList before = listing(folder.path());
		String error;
		EXPECT_FALSE(image.saveNew(path.c_str(), &error));
		EXPECT_EQ(error.str(), "Can't save image \"" + path + "\": the file already exists");
		EXPECT_EQ(readFile(path), old_bytes);
		EXPECT_EQ(listing(folder.path()), before);
	}
	const std::string link = folder.file(QStringLiteral("link.png")).toStdString();
	const std::string target = folder.file(QStringLiteral("missing.png")).toStdString();
	ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
	String error;
	EXPECT_FALSE(image.saveNew(link.c_str(), &error));
	EXPECT_NE(error.str().find("the file already exists"), std::string::npos) << error.get();
	EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

// A file that appears while the picture is written (another grabber on the same folder) wins: the
// temporary never takes its place.
TEST(ImageSaveNew, AFileMadeDuringTheWriteIsKept)
{
	TempFolder folder;
	const std::string path = folder.file(QStringLiteral("frame.tga")).toStdString();
	std::string reason;
	const bool written = Orvanta::writeNewFileAtomically(
		path,
		[&](int fd, std::string &) {
			folder.write(QStringLiteral("frame.tga"), "theirs");
			return ::write(fd, "ours", 4) == 4;
		},
		reason);
	EXPECT_FALSE(written);
	EXPECT_EQ(reason, "the file already exists");
	EXPECT_EQ(readFile(path), "theirs");
	EXPECT_EQ(listing(folder.path()).size(), 1) << "no temporary is left";

	ASSERT_TRUE(Orvanta::writeNewFileAtomically(folder.file(QStringLiteral("other.tga")).toStdString(),
		std::string("ours"), reason))
		<< reason;
	EXPECT_EQ(readFile(folder.file(QStringLiteral("other.tga")).toStdString()), "ours");
}

TEST(ImageSaveNew, AFailedWriteLeavesNothingBehind)
{
	TempFolder folder;
	const Image image = gradient(64, 64);

	// The folder cannot be made: a file stands where it would be.
	folder.write(QStringLiteral("plain"), "a file, not a folder");
	const QStringList with_file = listing(folder.path());
	for (const char *kind : KINDS)
	{
		SCOPED_TRACE(kind);
		const std::string path = folder.file(QStringLiteral("plain/frames/frame.") + kind).toStdString();
		String error;
		EXPECT_FALSE(image.saveNew(path.c_str(), &error));
		EXPECT_EQ(error.str().rfind("Can't save image \"" + path + "\": ", 0), 0u) << error.get();
		EXPECT_EQ(listing(folder.path()), with_file);
	}

	// The disk is full: the system refuses the bytes past a limit, for the kinds written whole and
	// for the tiff streamed as it is encoded.
	for (const char *kind : KINDS)
	{
		SCOPED_TRACE(kind);
		const std::string path = folder.file(QStringLiteral("frame.") + kind).toStdString();
		void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
		rlimit limit;
		ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
		rlimit small = limit;
		small.rlim_cur = 64;
		ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
		String error;
		const bool saved = image.saveNew(path.c_str(), &error);
		ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
		std::signal(SIGXFSZ, previous);
		EXPECT_FALSE(saved);
		EXPECT_NE(error.str().find("File too large"), std::string::npos) << error.get();
		EXPECT_EQ(listing(folder.path()), with_file);
	}
}
