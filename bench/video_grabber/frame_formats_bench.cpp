// The video grabber's work on each frame after the render, per file format: the read-back converted
// to the format saved, turned the right way up (convertImageFromRender) and saved as a new file
// (Image::saveNew, which puts the file on the disk before it returns); then the 4x supersampled
// frame scaled down (Image::resize, smooth). The frame is 1920 x 1080 of a gradient with noise, so
// the encoders do real work; a quarter of it is transparent background, as a render leaves it.
// Milliseconds, median of the runs.
//   video_grabber_bench <work folder> [runs]
#include "BenchTiming.h"

#include <zedaraveri/render/ConvertImageFromRender.h>

#include <Orvanta/Image.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Orvanta::Image;

namespace
{

const int WIDTH = 1920;
const int HEIGHT = 1080;

// The same picture at any size: colour ramps over the frame, a few levels of noise, no alpha in the
// lower left quarter.
Image frame(int width, int height)
{
	Image image(width, height);
	uint32_t seed = 12345;
	uint8_t *p = image.getPixels();
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x, p += 4)
		{
			seed = seed * 1664525u + 1013904223u;
			const int noise = static_cast<int>((seed >> 24) & 15) - 8;
			const auto channel = [noise](int value) {
				return static_cast<uint8_t>(std::min(255, std::max(0, value + noise)));
			};
			p[0] = channel(x * 255 / width);
			p[1] = channel(y * 255 / height);
			p[2] = channel((x + y) * 255 / (width + height));
			p[3] = x < width / 2 && y >= height / 2 ? 0 : 255;
		}
	return image;
}

struct Case
{
	const char *name;
	const char *extension;
	// What the render gives (RGBA16F for a high dynamic range frame) and what the file gets.
	int read_back;
	int saved;
};

const Case CASES[] = {
	{"tga", "tga", Image::FORMAT_RGBA8, Image::FORMAT_RGB8},
	{"png", "png", Image::FORMAT_RGBA8, Image::FORMAT_RGB8},
	{"jpg", "jpg", Image::FORMAT_RGBA8, Image::FORMAT_RGB8},
	{"psd", "psd", Image::FORMAT_RGBA8, Image::FORMAT_RGB8},
	{"exr", "exr", Image::FORMAT_RGBA16F, Image::FORMAT_RGBA16F},
	{"dds RGBA8", "dds", Image::FORMAT_RGBA8, Image::FORMAT_RGBA8},
	{"dds RGB10A2", "dds", Image::FORMAT_RGBA16F, Image::FORMAT_RGB10A2},
	{"dds RGBA16F", "dds", Image::FORMAT_RGBA16F, Image::FORMAT_RGBA16F},
};

void printRow(const char *name, double convert, double flip, double save, double total, long long bytes)
{
	std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %12lld\n", name, convert, flip, save, total, bytes);
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: %s <work folder> [runs]\n", argv[0]);
		return 2;
	}
	const QString folder = QString::fromLocal8Bit(argv[1]);
	const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
	if (!QDir().mkpath(folder))
	{
		std::fprintf(stderr, "cannot make %s\n", argv[1]);
		return 1;
	}

	const Image rgba = frame(WIDTH, HEIGHT);
	Image half = rgba;
	half.convertToFormat(Image::FORMAT_RGBA16F);

	std::printf("%d x %d frame, median of %d runs, milliseconds\n", WIDTH, HEIGHT, runs);
	std::printf("%-16s %9s %9s %9s %9s %12s\n", "format", "convert", "flip", "save", "total", "file bytes");
	for (const Case &c : CASES)
	{
		std::vector<double> convert, flip, save, total;
		long long bytes = 0;
		for (int run = 0; run < runs; ++run)
		{
			Image image = c.read_back == Image::FORMAT_RGBA8 ? rgba : half;
			const QString name = QStringLiteral("frame_%1.%2").arg(run).arg(QLatin1String(c.extension));
			const std::string path = QDir(folder).filePath(name).toStdString();
			QFile::remove(QString::fromStdString(path));
			Orvanta::String error;
			bool saved = false;
			convert.push_back(milliseconds([&] { image.convertToFormat(c.saved); }));
			flip.push_back(milliseconds([&] { convertImageFromRender(image); }));
			save.push_back(milliseconds([&] { saved = image.saveNew(path.c_str(), &error); }));
			total.push_back(convert.back() + flip.back() + save.back());
			if (!saved)
			{
				std::fprintf(stderr, "%s\n", error.get());
				return 1;
			}
			bytes = QFileInfo(QString::fromStdString(path)).size();
			QFile::remove(QString::fromStdString(path));
		}
		printRow(c.name, median(convert), median(flip), median(save), median(total), bytes);
	}

	// The supersampled frame: 4 x 4 render pixels to each pixel of the file, as the read-back gives it
	// and after the RGB8 conversion a file without alpha takes first.
	const Image large = frame(WIDTH * 4, HEIGHT * 4);
	std::printf("\n%d x %d to %d x %d, smooth\n", WIDTH * 4, HEIGHT * 4, WIDTH, HEIGHT);
	for (int format : {Image::FORMAT_RGBA8, Image::FORMAT_RGB8})
	{
		Image source = large;
		source.convertToFormat(format);
		std::vector<double> times;
		for (int run = 0; run < runs; ++run)
		{
			Image image = source;
			bool scaled = false;
			times.push_back(milliseconds([&] { scaled = image.resize(WIDTH, HEIGHT, Image::FILTER_SMOOTH); }));
			if (!scaled)
			{
				std::fprintf(stderr, "the resize failed\n");
				return 1;
			}
		}
		std::printf("resize %-9s %9.2f\n", Image::getFormatName(format), median(times));
	}
	return 0;
}
